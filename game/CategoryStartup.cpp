#include "CategoryStartup.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "AnsiText.h"
#include "CCategories.h"
#include "CategoryFolder.h"
#include "FileSystem.h"

namespace {

// 0 when the folder can be listed, else the system's error number.
int ReadError(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return errno;
    }
    ::closedir(dir);
    return 0;
}

// 0 when files can be made in the folder, else the system's error number.
int WriteError(const std::string& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

bool AlreadyAdded(const CCategories& categories, const std::string& key) {
    for (const auto& category : categories) {
        if (AnsiText::EqualNoCase(category->CategoryName(), key)) {
            return true;
        }
    }
    return false;
}

} // namespace

namespace CategoryStartup {

std::string Quoted(const std::string& path) {
    const char* home = std::getenv("HOME");
    const std::string_view homeFolder = home != nullptr ? home : "";
    const bool inHome = homeFolder.size() > 1 && homeFolder.front() == '/' &&
                        path.starts_with(homeFolder) &&
                        (path.size() == homeFolder.size() || path[homeFolder.size()] == '/');
    std::string quoted = "\u201C";
    if (inHome) {
        quoted += '~';
        quoted.append(path, homeFolder.size());
    } else {
        quoted += path;
    }
    quoted += "\u201D";
    return quoted;
}

std::string AddCategoryFiles(CCategories& categories) {
    const std::string& folder = categories.ProgramFolder();
    if (const int error = ReadError(folder); error != 0) {
        return "Cannot read " + Quoted(folder) + " (" + std::strerror(error) +
               "): no puzzles to play.";
    }
    std::string notice;
    if (const int error = WriteError(folder); error != 0) {
        notice = "Cannot write to " + Quoted(folder) + " (" + std::strerror(error) +
                 "): changes are not saved.";
    }
    const auto names = categories.FileSystemInUse()->ListCategoryFiles(folder);
    if (names.empty() && notice.empty()) {
        if (folder == CategoryFolder::PlayerFolder()) {
            // The player's own folder is filled with the shipped categories when it is made.
            return "No category files. To get the shipped ones back, delete " + Quoted(folder) +
                   " and restart.";
        }
        return "No category files in " + Quoted(folder) + ". Add one from the Categories menu.";
    }
    for (const auto& name : names) {
        const std::string key = name.substr(0, name.size() - 3);
        // A file named just ".pz" would be a category without a name, which no dialog can name
        // to edit, rename or delete; it stays on disk, untouched.
        if (key.empty()) {
            continue;
        }
        // Checked before Add, which would otherwise open (and might create) the second file.
        if (AlreadyAdded(categories, key)) {
            continue;
        }
        try {
            categories.Add(name, key);
        } catch (const std::exception&) {
            // One bad file must not keep the others from play.
        }
    }
    return notice;
}

} // namespace CategoryStartup
