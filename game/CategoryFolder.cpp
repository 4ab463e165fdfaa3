#include "CategoryFolder.h"

#include <unistd.h>

#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "AnsiText.h"
#include "CategoryLibrary.h"
#include "CategoryStartup.h"
#include "FileSystem.h"
#include "PosixFileSystem.h"
#include "SafeFiles.h"
#include "ShippedLibraries.h"
#include "XdgFolders.h"

namespace fs = std::filesystem;

namespace {

using CategoryStartup::Translated;
using Links = FileSystem::Links;

// A fill works in a folder of this name, locked for as long as the fill runs: one that no process
// holds locked was left by a fill that died, and goes at once.
constexpr std::string_view kFillPrefix = ".gallowby-fill-";
// The fill folder is made under this name and locked before it takes the name above, so that no
// other start can find it unlocked while it is alive.
constexpr std::string_view kNewFillPrefix = ".gallowby-newfill-";

// A folder that could not be locked (a file system without locks), or was never renamed after
// its lock, may belong to a fill running now in another copy of the game until it is this old.
constexpr int kStaleFillSeconds = 10 * 60;

std::string CannotCreate(const std::string& folder, const SystemError& error) {
    return Translated(
        QT_TRANSLATE_NOOP("CategoryStartup", "Cannot create %1 (%2): no puzzles to play."),
        {CategoryStartup::Quoted(folder), error.text});
}

// A file name as the player reads it, also one from before names were UTF-8.
std::string Shown(const std::string& onDisk) {
    return AnsiText::Decode(onDisk);
}

// The name a unique folder made with `prefix` gets: the prefix and six letters or digits.
bool IsUniqueName(std::string_view name, std::string_view prefix) {
    return name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Whether the fill folder `path` (a real folder) was left by a fill that has ended: no process
// holds its lock, or, where locks cannot tell, it has not changed for a long time.
bool FillHasEnded(FileSystem& files, const std::string& path, std::string_view name,
                  std::int64_t modifiedNs) {
    if (IsUniqueName(name, kFillPrefix)) {
        const auto locked = files.OpenLocked(path, FileSystem::LockWait::DoNotWait,
                                             FileSystem::LockTarget::Existing);
        if (locked) {
            files.Close(locked.Value());
            return true;
        }
        if (locked.Error().Is(std::errc::operation_would_block)) {
            return false;
        }
    }
    return modifiedNs / 1000000000 <= std::time(nullptr) - kStaleFillSeconds;
}

// A new fill folder beside `parent`'s player folder, locked while `lock` is open (-1 when the
// file system has no locks: the folder then keeps its first name, which only age clears).
FileResult<std::string> MakeFillFolder(FileSystem& files, const fs::path& parent, int& lock) {
    lock = -1;
    const auto made = files.MakeUniqueFolder((parent / std::string(kNewFillPrefix)).string());
    if (!made) {
        return made;
    }
    const auto locked = files.OpenLocked(made.Value(), FileSystem::LockWait::DoNotWait,
                                         FileSystem::LockTarget::Existing);
    if (!locked) {
        return made;
    }
    lock = locked.Value();
    const std::string suffix = made.Value().substr(made.Value().size() - 6);
    const std::string named = (parent / (std::string(kFillPrefix) + suffix)).string();
    if (!files.RenameNoReplace(made.Value(), named)) {
        return made;
    }
    return named;
}

// Removes `path` and, when it is a real folder, everything in it; a link is removed itself, never
// what it points at. The first failure.
FileResult<> RemoveAll(FileSystem& files, const std::string& path) {
    const auto info = files.Inspect(path, Links::DoNotFollow);
    if (!info) {
        return info.Error().Is(std::errc::no_such_file_or_directory) ? FileResult<>()
                                                                     : info.Error();
    }
    if (info.Value().kind != FileKind::Folder) {
        return files.RemoveFile(path);
    }
    const auto listing = files.ListFolder(path);
    if (!listing) {
        return listing.Error();
    }
    FileResult<> result;
    for (const auto& entry : listing.Value()) {
        if (auto removed = RemoveAll(files, path + "/" + entry.name); !removed && result) {
            result = removed;
        }
    }
    if (!result) {
        return result;
    }
    return files.RemoveFolder(path);
}

// The category files of `programFolder` when it holds any, else those of the shipped library of
// `language`, and a line per "*.pz" entry there that is not a regular file.
struct Source {
    std::string folder;
    std::vector<std::string> names;
    std::vector<CategoryLibrary::SkippedFile> notFiles;
};

Source FindSource(const std::shared_ptr<FileSystem>& fileSystem, const std::string& programFolder,
                  const std::string& shippedFolder, const std::string& language) {
    FileSystem& files = *fileSystem;
    // Looked up only here: a start with a folder already made never lists the libraries.
    const std::string libraryFolder =
        ShippedLibraries(shippedFolder, fileSystem).FolderFor(language);
    for (const std::string& folder : {programFolder, libraryFolder}) {
        Source source{folder, {}, {}};
        auto names = CategoryLibrary::ListCategoryFiles(files, folder, &source.notFiles);
        if (names && !names.Value().empty()) {
            source.names = std::move(names.Value());
            return source;
        }
    }
    return {libraryFolder, {}, {}};
}

struct CopyResult {
    std::size_t copied = 0;
    std::vector<std::string> notCopied; // a line per file that could not be read
};

// Copies every category file of `names` from `from` into `to`. A file that cannot be read is named
// and the rest go on; a file that cannot be written ends the copy, as every later one would fail
// alike (the disk is full, a size limit).
FileResult<CopyResult> CopyCategoryFiles(const SafeFiles& files, const std::string& from,
                                         const std::vector<std::string>& names,
                                         const std::string& to,
                                         const CategoryFolder::FillProgress& progress) {
    CopyResult result;
    std::size_t done = 0;
    const auto tell = [&] {
        if (progress) {
            progress(done, names.size());
        }
    };
    tell();
    for (const auto& name : names) {
        ++done;
        const auto content = files.ReadAll(from + "/" + name);
        if (!content) {
            result.notCopied.push_back(Translated(QT_TRANSLATE_NOOP("CategoryStartup", "%1 (%2)"),
                                                  {Shown(name), content.Error().text}));
            tell();
            continue;
        }
        if (auto created = files.CreateNew(to + "/" + name, content.Value().bytes); !created) {
            return created.Error();
        }
        ++result.copied;
        tell();
    }
    return result;
}

// Puts the filled folder in place unless something is there already.
FileResult<> MoveIntoPlace(FileSystem& files, const std::string& filled,
                           const std::string& target) {
    auto moved = files.RenameNoReplace(filled, target);
    if (!moved && moved.Error().Is(std::errc::invalid_argument)) {
        // A file system without an exclusive rename. A plain rename refuses a folder that has
        // files but replaces an empty one, which must stand as made: look first.
        moved = files.Inspect(target, Links::DoNotFollow)
                    ? FileResult<>(SystemError::Of(std::errc::file_exists, target))
                    : files.Rename(filled, target);
    }
    // Another start made the folder meanwhile: that one stands, as made.
    if (!moved && (moved.Error().Is(std::errc::file_exists) ||
                   moved.Error().Is(std::errc::directory_not_empty))) {
        return {};
    }
    return moved;
}

} // namespace

namespace CategoryFolder {

std::string PlayerFolder() {
    return XdgFolders::Data();
}

std::vector<std::string> RemoveStaleFills(FileSystem& files, const std::string& parent) {
    std::vector<std::string> failures;
    const auto listing = files.ListFolder(parent);
    if (!listing) {
        return failures;
    }
    std::vector<std::string> stale;
    for (const auto& entry : listing.Value()) {
        if (!IsUniqueName(entry.name, kFillPrefix) && !IsUniqueName(entry.name, kNewFillPrefix)) {
            continue;
        }
        // Only real folders (never a link's target), and never one that a fill may still be
        // adding files to.
        const std::string path = parent + "/" + entry.name;
        const auto info = files.Inspect(path, Links::DoNotFollow);
        if (info && info.Value().kind == FileKind::Folder &&
            FillHasEnded(files, path, entry.name, info.Value().modifiedNs)) {
            stale.push_back(path);
        }
    }
    std::sort(stale.begin(), stale.end());
    for (const auto& path : stale) {
        if (const auto removed = RemoveAll(files, path); !removed) {
            failures.push_back(Translated(QT_TRANSLATE_NOOP("CategoryStartup", "%1 (%2)"),
                                          {CategoryStartup::Quoted(path), removed.Error().text}));
        }
    }
    return failures;
}

std::string FillAtFirstStart(const std::string& folder, const std::string& programFolder,
                             const std::string& shippedFolder, const std::string& language,
                             std::shared_ptr<FileSystem> fileSystem, const FillProgress& progress) {
    if (!fileSystem) {
        fileSystem = std::make_shared<PosixFileSystem>();
    }
    FileSystem& files = *fileSystem;
    const fs::path target = fs::path(folder).lexically_normal();
    const fs::path parent = target.parent_path();
    std::string notice;
    if (const auto failures = RemoveStaleFills(files, parent.empty() ? "." : parent.string());
        !failures.empty()) {
        notice = Translated(QT_TRANSLATE_NOOP("CategoryStartup",
                                              "An unfinished earlier filling could not be "
                                              "removed: %1."),
                            {CategoryStartup::Listed(failures)});
    }
    const auto withNotice = [&](const std::string& text) {
        return notice.empty() || text.empty() ? notice + text : notice + " " + text;
    };
    if (const auto there = files.Inspect(folder, Links::DoNotFollow); there) {
        return notice; // made before: never filled again
    } else if (!there.Error().Is(std::errc::no_such_file_or_directory)) {
        return withNotice(CannotCreate(folder, there.Error()));
    }
    Source source = FindSource(fileSystem, programFolder, shippedFolder, language);
    if (source.names.empty()) {
        // Nothing to fill from (a bare copy of the executable): no folder is made, so that the
        // next start fills it once the files are there.
        return withNotice(Translated(
            QT_TRANSLATE_NOOP("CategoryStartup", "No category files were found beside the program "
                                                 "in %1 nor in %2: no puzzles to play."),
            {CategoryStartup::Quoted(programFolder), CategoryStartup::Quoted(source.folder)}));
    }
    if (const auto made = SafeFiles(fileSystem).MakeFolders(parent.string(), 0777); !made) {
        return withNotice(CannotCreate(folder, made.Error()));
    }
    // Private to the player from the start, as the unique folder is made.
    int lock = -1;
    const auto filled = MakeFillFolder(files, parent, lock);
    if (!filled) {
        return withNotice(CannotCreate(folder, filled.Error()));
    }
    auto copy = CopyCategoryFiles(SafeFiles(fileSystem), source.folder, source.names,
                                  filled.Value(), progress);
    FileResult<> done;
    if (!copy) {
        done = copy.Error();
    } else if (copy.Value().copied > 0) {
        done = MoveIntoPlace(files, filled.Value(), target.string());
    }
    RemoveAll(files, filled.Value());
    if (lock >= 0) {
        files.Close(lock);
    }
    if (!done) {
        return withNotice(CannotCreate(folder, done.Error()));
    }
    std::vector<std::string> notCopied = std::move(copy.Value().notCopied);
    for (const auto& file : source.notFiles) {
        notCopied.push_back(CategoryStartup::SkippedText(file));
    }
    if (copy.Value().copied == 0) {
        return withNotice(Translated(
            QT_TRANSLATE_NOOP("CategoryStartup",
                              "No category file in %1 could be read: %2. No puzzles to play."),
            {CategoryStartup::Quoted(source.folder), CategoryStartup::Listed(notCopied)}));
    }
    if (!notCopied.empty()) {
        return withNotice(Translated(
            QT_TRANSLATE_NOOP("CategoryStartup",
                              "Not every category file in %1 could be copied: %2."),
            {CategoryStartup::Quoted(source.folder), CategoryStartup::Listed(notCopied)}));
    }
    return notice;
}

} // namespace CategoryFolder
