/*
 * Reads and writes whole files through a FileSystem so that content reaches its target only by a
 * rename: a write fills a fresh temporary in the target's folder, syncs and closes it, and only
 * then renames it over the target (Replace) or moves it to a name that must not exist yet
 * (CreateNew), after which the folder is synced. A failed write removes its temporary, and
 * RemoveStaleTemporaries clears old files matching the temporary name pattern. ReadAll reads an
 * open file to its end within a size limit and stamps it after the read. Failures come back as
 * SystemError values naming the path concerned.
 */
#include "SafeFiles.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <new>
#include <random>

namespace {

using Links = FileSystem::Links;

std::string FolderOf(const std::string& path) {
    // Examples: "a/b/c" gives "a/b", "/x" gives "/", and "x" gives ".".
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A name that no other save picks at the same time; creating the file exclusively settles any
// clash.
std::string TemporaryName() {
    std::random_device device;
    // Two 32-bit draws make the value; the twelve hex digits below use its low 48 bits, lowest
    // digit first, giving a name of the fixed length IsTemporaryName checks.
    std::uint64_t value = (static_cast<std::uint64_t>(device()) << 32) | device();
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string name = SafeFiles::kTempPrefix;
    for (int i = 0; i < 12; ++i, value >>= 4) {
        name += kDigits[value & 0xF];
    }
    return name + SafeFiles::kTempSuffix;
}

// The failure of a step on an open file, told about the file it was writing or reading.
SystemError About(SystemError error, const std::string& path) {
    error.path = path;
    return error;
}

SystemError TooLarge(const std::string& path, std::uint64_t maxBytes = SafeFiles::kMaxFileBytes) {
    // The default limit gets the shared kTooLargeReason; any other limit is spelled out with its
    // number, and error.limit records it either way.
    auto error = SystemError::Because(SystemError::Cause::TooLarge, path,
                                      maxBytes == SafeFiles::kMaxFileBytes
                                          ? std::string(SafeFiles::kTooLargeReason)
                                          : "larger than " + std::to_string(maxBytes) +
                                                " bytes, the most it may hold",
                                      static_cast<int>(std::errc::file_too_large));
    error.limit = maxBytes;
    return error;
}

} // namespace

bool SafeFiles::IsTemporaryName(const std::string& name) {
    const std::string_view prefix = kTempPrefix;
    const std::string_view suffix = kTempSuffix;
    // Exactly twelve lower-case hex digits between prefix and suffix, as TemporaryName writes
    // them.
    if (name.size() != prefix.size() + 12 + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix)) {
        return false;
    }
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                       name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

SafeFiles::SafeFiles(std::shared_ptr<FileSystem> fileSystem) : fileSystem_(std::move(fileSystem)) {}

bool SafeFiles::Exists(const std::string& path) const {
    // Anything that is not plainly absent counts as there, so that nothing is ever created over
    // it (a dangling link, a folder we may not search).
    const auto info = fileSystem_->Inspect(path, Links::DoNotFollow);
    return info || !info.Error().Is(std::errc::no_such_file_or_directory);
}

FileResult<FileContent> SafeFiles::ReadAll(const std::string& path, std::uint64_t maxBytes) const {
    const FileResult<int> opened = fileSystem_->OpenForReading(path);
    if (!opened) {
        return opened.Error();
    }
    const int fd = opened.Value();
    // The checks look at the file that was opened, not at whatever the path may name by the time
    // of the read; a failed inspection counts as not a regular file.
    const auto info = fileSystem_->InspectOpen(fd);
    if (info && info.Value().kind == FileKind::Folder) {
        fileSystem_->Close(fd);
        return SystemError::Because(SystemError::Cause::Folder, path, "a folder, not a file",
                                    static_cast<int>(std::errc::is_a_directory));
    }
    if (!info || info.Value().kind != FileKind::Regular) {
        fileSystem_->Close(fd);
        return SystemError::Because(SystemError::Cause::NotRegularFile, path, "not a regular file",
                                    static_cast<int>(std::errc::invalid_argument));
    }
    const auto limit = static_cast<std::size_t>(std::min(maxBytes, kMaxFileBytes));
    if (info.Value().size > limit) {
        fileSystem_->Close(fd);
        return TooLarge(path, limit);
    }
    FileContent content;
    std::size_t used = 0;
    try {
        // One byte more than the size, so that a file read whole needs no second buffer.
        content.bytes.resize(static_cast<std::size_t>(info.Value().size) + 1);
        for (;;) {
            if (used == content.bytes.size()) {
                // A file that grows while it is read is read no further than the limit.
                if (used > limit) {
                    fileSystem_->Close(fd);
                    return TooLarge(path, limit);
                }
                // Example with a limit of 100: a file stated at 10 bytes gets an 11-byte buffer;
                // if it has grown, the buffer goes to 22, 44, 88 and then 101, and a full 101
                // bytes means more than the limit was there.
                content.bytes.resize(std::min(content.bytes.size() * 2, limit + 1));
            }
            const auto read =
                fileSystem_->Read(fd, content.bytes.data() + used, content.bytes.size() - used);
            if (!read) {
                fileSystem_->Close(fd);
                return About(read.Error(), path);
            }
            // A read of zero bytes is the end of the file.
            if (read.Value() == 0) {
                break;
            }
            used += read.Value();
        }
    } catch (const std::bad_alloc&) {
        fileSystem_->Close(fd);
        return SystemError::Because(SystemError::Cause::OutOfMemory, path,
                                    "too big to hold in memory",
                                    static_cast<int>(std::errc::not_enough_memory));
    }
    // The stamp after the read: a change made while reading then shows at the next save.
    const auto after = fileSystem_->InspectOpen(fd);
    fileSystem_->Close(fd);
    content.bytes.resize(used);
    // The stamp carries the bytes actually read, 0 where a write's stamp has the content's hash,
    // and false where that has true; a failed inspection leaves the time 0.
    content.stamp = {static_cast<std::uint64_t>(used), after ? after.Value().modifiedNs : 0, 0,
                     false};
    return content;
}

FileResult<> SafeFiles::CreateNew(const std::string& path, const std::string& content) const {
    FileStamp stamp;
    const auto temporary = WriteTemporary(path, content, stamp);
    if (!temporary) {
        return temporary.Error();
    }
    // Move never replaces, so an existing file at path makes this fail and the temporary is
    // removed.
    if (const auto moved = Move(temporary.Value(), path); !moved) {
        return Discard(temporary.Value(), About(moved.Error(), path));
    }
    return fileSystem_->SyncFolder(FolderOf(path));
}

FileResult<FileReplaced> SafeFiles::Replace(const std::string& path,
                                            const std::string& content) const {
    // Checked before any temporary is made.
    if (content.size() > kMaxFileBytes) {
        return TooLarge(path);
    }
    FileReplaced replaced;
    const auto temporary = WriteTemporary(path, content, replaced.stamp);
    if (!temporary) {
        return temporary.Error();
    }
    // Rename puts the finished, synced temporary in place of path; the old content stays there
    // until then.
    if (const auto renamed = fileSystem_->Rename(temporary.Value(), path); !renamed) {
        return Discard(temporary.Value(), About(renamed.Error(), path));
    }
    if (const auto synced = fileSystem_->SyncFolder(FolderOf(path)); !synced) {
        // The file is already replaced at this point, so a failed folder sync is reported beside
        // the result rather than as a failure.
        replaced.unsynced = synced.Error();
    }
    return replaced;
}

FileResult<> SafeFiles::RenameNoReplace(const std::string& from, const std::string& to) const {
    if (auto moved = Move(from, to); !moved) {
        return moved;
    }
    // The rename has happened; a failed folder sync only weakens its durability.
    fileSystem_->SyncFolder(FolderOf(to));
    // A move between folders changes an entry in each, so both are synced.
    if (FolderOf(from) != FolderOf(to)) {
        fileSystem_->SyncFolder(FolderOf(from));
    }
    return {};
}

FileResult<> SafeFiles::MakeFolders(const std::string& folder, unsigned mode) const {
    const std::filesystem::path path(folder);
    if (path.empty()) {
        return {}; // the current folder
    }
    auto made = fileSystem_->MakeFolder(folder, mode);
    // Example: for "a/b/c" with "a" missing, the first attempt fails with
    // no_such_file_or_directory, "a" and then "a/b" are made by recursion, and "a/b/c" is tried
    // again; the root ends the recursion, having no relative path.
    if (!made && made.Error().Is(std::errc::no_such_file_or_directory) &&
        path.has_relative_path() && path.parent_path() != path) {
        if (auto parent = MakeFolders(path.parent_path().string(), mode); !parent) {
            return parent;
        }
        made = fileSystem_->MakeFolder(folder, mode);
    }
    if (made || !made.Error().Is(std::errc::file_exists)) {
        return made;
    }
    // file_exists is success only when what is there, links followed, is a folder; anything else
    // gives not_a_directory.
    const auto there = fileSystem_->Inspect(folder, Links::Follow);
    if (there && there.Value().kind == FileKind::Folder) {
        return {};
    }
    return SystemError::Of(std::errc::not_a_directory, folder);
}

FileResult<> SafeFiles::Remove(const std::string& path) const {
    // Links are not followed, so a link is removed and not its target; folders are refused, and a
    // failed inspection still lets the removal try.
    const auto info = fileSystem_->Inspect(path, Links::DoNotFollow);
    if (info && info.Value().kind == FileKind::Folder) {
        return SystemError::Of(std::errc::is_a_directory, path);
    }
    if (auto removed = fileSystem_->RemoveFile(path); !removed) {
        return removed;
    }
    // The file is gone; the sync's result is not reported.
    fileSystem_->SyncFolder(FolderOf(path));
    return {};
}

std::vector<std::string> SafeFiles::RemoveStaleTemporaries(const std::string& folder,
                                                           int minimumAgeSeconds) const {
    std::vector<std::string> failures;
    const auto listing = fileSystem_->ListFolder(folder);
    if (!listing) {
        return failures;
    }
    // Example: with a minimum age of 3600, a file modified within the last hour, counted in whole
    // seconds, is left alone.
    const std::int64_t cutoff = std::time(nullptr) - minimumAgeSeconds;
    for (const auto& entry : listing.Value()) {
        if (!IsTemporaryName(entry.name)) {
            continue;
        }
        const std::string path = folder + "/" + entry.name;
        // Only plain files, and never one a save may still be writing.
        const auto info = fileSystem_->Inspect(path, Links::DoNotFollow);
        if (!info || info.Value().kind != FileKind::Regular ||
            info.Value().modifiedNs / 1000000000 > cutoff) {
            continue;
        }
        if (const auto removed = fileSystem_->RemoveFile(path); !removed) {
            failures.push_back(removed.Error().Reason());
        }
    }
    // Sorted so the failures come in a fixed order whatever order the listing gives.
    std::sort(failures.begin(), failures.end());
    return failures;
}

FileResult<std::string> SafeFiles::WriteTemporary(const std::string& path,
                                                  const std::string& content,
                                                  FileStamp& stamp) const {
    const std::string folder = FolderOf(path);
    std::string temporary;
    FileResult<int> opened = SystemError{};
    // Up to 16 names are tried, a new one only after file_exists; any other error ends the
    // attempts at once.
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = folder + "/" + TemporaryName();
        opened = fileSystem_->OpenNew(temporary, 0666);
        if (opened || !opened.Error().Is(std::errc::file_exists)) {
            break;
        }
    }
    if (!opened) {
        // The error names the folder, since the temporary's name means nothing to the player.
        return About(opened.Error(), folder);
    }
    const int fd = opened.Value();
    // A rewritten category keeps the permissions its file had.
    if (const auto old = fileSystem_->Inspect(path, Links::Follow);
        old && old.Value().kind == FileKind::Regular) {
        // Links are followed, so a linked category file passes on its target's permissions; a
        // missing or irregular file leaves the mode OpenNew gave.
        fileSystem_->SetMode(fd, old.Value().mode);
    }
    FileResult<> written = WriteAll(fd, path, content);
    if (written) {
        if (const auto synced = fileSystem_->SyncFile(fd); !synced) {
            written = About(synced.Error(), path);
        }
    }
    // The rename keeps the modification time, so the file's stamp can be taken here.
    if (written) {
        if (const auto info = fileSystem_->InspectOpen(fd)) {
            stamp = {info.Value().size, info.Value().modifiedNs, FileStamp::HashOf(content), true};
        }
    }
    // Closing can report a deferred write error (NFS), so its result counts too.
    if (const auto closed = fileSystem_->Close(fd); !closed && written) {
        // The close result replaces the error only when nothing failed before, so the first
        // failure is the one reported, and the file is closed in every case.
        written = About(closed.Error(), path);
    }
    if (!written) {
        return Discard(temporary, written.Error());
    }
    return temporary;
}

FileResult<> SafeFiles::WriteAll(int fd, const std::string& path,
                                 const std::string& content) const {
    std::size_t done = 0;
    while (done < content.size()) {
        const auto wrote = fileSystem_->Write(fd, content.data() + done, content.size() - done);
        if (!wrote) {
            return About(wrote.Error(), path);
        }
        // Zero bytes written with bytes left would loop forever, so it counts as an I/O error.
        if (wrote.Value() == 0) {
            return SystemError::Of(std::errc::io_error, path);
        }
        done += wrote.Value();
    }
    return {};
}

SystemError SafeFiles::Discard(const std::string& temporary, SystemError error) const {
    // The original error is kept; a temporary that could not be removed adds its reason as
    // leftBehind.
    if (const auto removed = fileSystem_->RemoveFile(temporary); !removed) {
        error.leftBehind = removed.Error().Reason();
    }
    return error;
}

FileResult<> SafeFiles::Move(const std::string& from, const std::string& to) const {
    auto renamed = fileSystem_->RenameNoReplace(from, to);
    // Only the three errors that mean the file system lacks an exclusive rename lead to the
    // fallback; any other, such as an existing target, is returned as it is.
    if (renamed || !(renamed.Error().Is(std::errc::invalid_argument) ||
                     renamed.Error().Is(std::errc::function_not_supported) ||
                     renamed.Error().Is(std::errc::operation_not_supported))) {
        return renamed;
    }
    // The file system has no exclusive rename: a hard link fails on an existing target just the
    // same. Copying is never an option, it could leave two half files.
    if (auto linked = fileSystem_->Link(from, to); !linked) {
        return linked;
    }
    if (auto removed = fileSystem_->RemoveFile(from); !removed) {
        // When the source cannot be removed, the new link is taken away again, so the file is not
        // left under two names.
        fileSystem_->RemoveFile(to);
        return removed;
    }
    return {};
}
