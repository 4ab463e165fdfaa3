#include "CategoryStartup.h"

#include <dirent.h>

#include "AnsiText.h"
#include "CCategories.h"
#include "FileSystem.h"

namespace {

bool FolderReadable(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return false;
    }
    ::closedir(dir);
    return true;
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

std::string AddCategoryFiles(CCategories& categories) {
    const std::string& folder = categories.ProgramFolder();
    if (!FolderReadable(folder)) {
        return "The program folder " + folder + " cannot be read, so there are no puzzles to play.";
    }
    const auto names = categories.FileSystemInUse()->ListCategoryFiles(folder);
    if (names.empty()) {
        return "There are no category files (*.pz) in " + folder +
               ". Add a category through the Categories menu.";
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
    return {};
}

} // namespace CategoryStartup
