#include "CategoryFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "CategoryStartup.h"
#include "PosixFileSystem.h"

namespace fs = std::filesystem;

namespace {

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

// Copies every category file of `from` into `to`; 0 or the system's error number.
int CopyCategoryFiles(PosixFileSystem& files, const std::string& from,
                      const std::vector<std::string>& names, const std::string& to) {
    for (const auto& name : names) {
        errno = 0;
        const auto content = files.ReadAll(from + "/" + name);
        if (!content) {
            return errno != 0 ? errno : EIO;
        }
        errno = 0;
        if (!files.CreateNew(to + "/" + name, *content)) {
            return errno != 0 ? errno : EIO;
        }
    }
    return 0;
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

std::string FillAtFirstStart(const std::string& folder, const std::string& programFolder,
                             const std::string& shippedFolder) {
    struct stat st {};
    if (::lstat(folder.c_str(), &st) == 0) {
        return {}; // made before: never filled again
    }
    if (errno != ENOENT) {
        return CannotCreate(folder, errno);
    }
    const fs::path target = fs::path(folder).lexically_normal();
    const fs::path parent = target.parent_path();
    std::error_code error;
    fs::create_directories(parent, error);
    if (error) {
        return CannotCreate(folder, error.value());
    }

    PosixFileSystem files;
    std::string source = programFolder;
    auto names = files.ListCategoryFiles(programFolder);
    if (names.empty()) {
        source = shippedFolder;
        names = files.ListCategoryFiles(shippedFolder);
    }

    std::string temporary = (parent / ".gallowby-fill-XXXXXX").string();
    if (::mkdtemp(temporary.data()) == nullptr) {
        return CannotCreate(folder, errno);
    }
    int failure = CopyCategoryFiles(files, source, names, temporary);
    if (failure == 0 &&
        ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
        // A file system without RENAME_NOREPLACE: rename() too refuses a folder that has files.
        const bool renamed = errno == EINVAL && ::rename(temporary.c_str(), target.c_str()) == 0;
        // Another start made the folder meanwhile: that one stands, as made.
        failure = renamed || errno == EEXIST || errno == ENOTEMPTY ? 0 : errno;
    }
    fs::remove_all(temporary, error);
    return failure == 0 ? std::string() : CannotCreate(folder, failure);
}

} // namespace CategoryFolder
