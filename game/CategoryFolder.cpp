#include "CategoryFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "AnsiText.h"
#include "CategoryStartup.h"
#include "PosixFileSystem.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFillPrefix = ".gallowby-fill-";

// A fill folder younger than this may belong to another copy of the game filling right now.
constexpr int kStaleFillSeconds = 10 * 60;

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "/";
}

std::string CannotCreate(const std::string& folder, int error) {
    return "Cannot create " + CategoryStartup::Quoted(folder) + " (" + std::strerror(error) +
           "): no puzzles to play.";
}

// A file name as the player reads it, also one from before names were UTF-8.
std::string Shown(const std::string& onDisk) {
    return AnsiText::ToUtf8(AnsiText::NameFromDisk(onDisk));
}

// The system's part of a reason "<path>: <what the system said>".
std::string WithoutPath(const std::string& reason, const std::string& path) {
    return reason.starts_with(path + ": ") ? reason.substr(path.size() + 2) : reason;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += (text.empty() ? "" : "; ") + line;
    }
    return text;
}

// The name mkdtemp gives a fill folder: the prefix and six letters or digits.
bool IsFillName(std::string_view name) {
    return name.size() == kFillPrefix.size() + 6 && name.starts_with(kFillPrefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kFillPrefix.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Writes `content` to the new file `path`. Not flushed one by one: the whole fill is flushed once
// before it is renamed into place, which saves a disk flush per file. 0 or the system's error.
int WriteNewFile(const std::string& path, const std::string& content) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        return errno;
    }
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            return error;
        }
        done += static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0 ? 0 : errno;
}

// Flushes everything written under `folder` to disk: the files' contents and the folder itself.
int SyncAll(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    const int result = ::syncfs(fd) == 0 && ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

struct CopyResult {
    int writeError = 0; // the first write that failed; nothing more was copied
    std::size_t copied = 0;
    std::vector<std::string> notCopied; // a line per file that could not be read
};

// Copies every category file of `names` from `from` into `to`. A file that cannot be read is named
// and the rest go on; a file that cannot be written ends the copy, as every later one would fail
// alike (the disk is full, a size limit).
CopyResult CopyCategoryFiles(FileSystem& files, const std::string& from,
                             const std::vector<std::string>& names, const std::string& to,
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
        const std::string source = from + "/" + name;
        std::string reason;
        const auto content = files.ReadAll(source, nullptr, &reason);
        if (!content) {
            result.notCopied.push_back(Shown(name) + " (" + WithoutPath(reason, source) + ")");
            tell();
            continue;
        }
        if (const int error = WriteNewFile(to + "/" + name, *content); error != 0) {
            result.writeError = error;
            return result;
        }
        ++result.copied;
        tell();
    }
    return result;
}

// Moves the filled folder `temporary` to `target` without replacing anything; 0 or the error.
int MoveIntoPlace(const std::string& temporary, const fs::path& target) {
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        // The rename itself is flushed too; failing that only weakens its durability.
        if (const int fd = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
        return 0;
    }
    // A file system without RENAME_NOREPLACE: rename() too refuses a folder that has files.
    const bool renamed = errno == EINVAL && ::rename(temporary.c_str(), target.c_str()) == 0;
    // Another start made the folder meanwhile: that one stands, as made.
    return renamed || errno == EEXIST || errno == ENOTEMPTY ? 0 : errno;
}

} // namespace

namespace CategoryFolder {

std::string PlayerFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const std::string base = dataHome != nullptr && dataHome[0] == '/'
                                 ? std::string(dataHome)
                                 : HomeFolder() + "/.local/share";
    return (fs::path(base) / "gallowby").lexically_normal().string();
}

std::vector<std::string> RemoveStaleFills(const std::string& parent) {
    std::vector<std::string> failures;
    DIR* dir = ::opendir(parent.c_str());
    if (dir == nullptr) {
        return failures;
    }
    const std::time_t cutoff = std::time(nullptr) - kStaleFillSeconds;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        struct stat st {};
        // Only our own names, only real folders (never a link's target), and never one that a fill
        // may still be adding files to.
        if (IsFillName(entry->d_name) &&
            ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISDIR(st.st_mode) && st.st_mtim.tv_sec <= cutoff) {
            stale.push_back(parent + "/" + entry->d_name);
        }
    }
    ::closedir(dir);
    std::sort(stale.begin(), stale.end());
    for (const auto& path : stale) {
        std::error_code error;
        fs::remove_all(path, error); // removes links themselves, never what they point at
        if (error) {
            failures.push_back(CategoryStartup::Quoted(path) + " (" + error.message() + ")");
        }
    }
    return failures;
}

std::string FillAtFirstStart(const std::string& folder, const std::string& programFolder,
                             const std::string& shippedFolder) {
    PosixFileSystem files;
    return FillAtFirstStart(folder, programFolder, shippedFolder, files);
}

std::string FillAtFirstStart(const std::string& folder, const std::string& programFolder,
                             const std::string& shippedFolder, FileSystem& files,
                             const FillProgress& progress) {
    const fs::path target = fs::path(folder).lexically_normal();
    const fs::path parent = target.parent_path();
    std::string notice;
    if (const auto failures = RemoveStaleFills(parent.string()); !failures.empty()) {
        notice = "An unfinished earlier filling could not be removed: " + Joined(failures) + ".";
    }
    const auto withNotice = [&](const std::string& text) {
        return notice.empty() || text.empty() ? notice + text : notice + " " + text;
    };
    struct stat st {};
    if (::lstat(folder.c_str(), &st) == 0) {
        return notice; // made before: never filled again
    }
    if (errno != ENOENT) {
        return withNotice(CannotCreate(folder, errno));
    }

    std::string source = programFolder;
    std::vector<std::string> notFiles;
    auto names = files.ListCategoryFiles(programFolder, &notFiles);
    if (names.empty()) {
        source = shippedFolder;
        notFiles.clear();
        names = files.ListCategoryFiles(shippedFolder, &notFiles);
    }
    if (names.empty()) {
        // Nothing to fill from (a bare copy of the executable): no folder is made, so that the
        // next start fills it once the files are there.
        return withNotice("No category files were found beside the program in " +
                          CategoryStartup::Quoted(programFolder) + " nor in " +
                          CategoryStartup::Quoted(shippedFolder) + ": no puzzles to play.");
    }

    std::error_code error;
    fs::create_directories(parent, error);
    if (error) {
        return withNotice(CannotCreate(folder, error.value()));
    }
    std::string temporary = (parent / (std::string(kFillPrefix) + "XXXXXX")).string();
    if (::mkdtemp(temporary.data()) == nullptr) {
        return withNotice(CannotCreate(folder, errno));
    }
    CopyResult copy = CopyCategoryFiles(files, source, names, temporary, progress);
    for (const auto& line : notFiles) {
        copy.notCopied.push_back(Shown(line));
    }
    int failure = copy.writeError;
    if (failure == 0 && copy.copied > 0) {
        failure = SyncAll(temporary);
    }
    if (failure == 0 && copy.copied > 0) {
        failure = MoveIntoPlace(temporary, target);
    }
    fs::remove_all(temporary, error);
    if (failure != 0) {
        return withNotice(CannotCreate(folder, failure));
    }
    if (copy.copied == 0) {
        return withNotice("No category file in " + CategoryStartup::Quoted(source) +
                          " could be read: " + Joined(copy.notCopied) + ". No puzzles to play.");
    }
    if (!copy.notCopied.empty()) {
        return withNotice("Not every category file in " + CategoryStartup::Quoted(source) +
                          " could be copied: " + Joined(copy.notCopied) + ".");
    }
    return notice;
}

} // namespace CategoryFolder
