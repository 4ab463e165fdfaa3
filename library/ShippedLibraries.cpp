/*
 * Finds the shipped category libraries: the root folder as English, plus each subfolder whose name
 * passes IsLanguageCode. A folder counts only when listing it finds at least one category file.
 * FolderFor picks one library's folder, falling back to the root. InOrder lists them all with the
 * wanted language first.
 */
#include "ShippedLibraries.h"

#include <algorithm>

#include "CategoryLibrary.h"
#include "FileSystem.h"

ShippedLibraries::ShippedLibraries(std::string rootFolder, std::shared_ptr<FileSystem> fileSystem)
    : root_(std::move(rootFolder)), fileSystem_(std::move(fileSystem)) {}

bool ShippedLibraries::IsLanguageCode(std::string_view name) {
    // Only two or three ASCII letters 'a' to 'z': "de" and "deu" pass, "DE", "d1" and "de-at"
    // fail.
    return (name.size() == 2 || name.size() == 3) &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool ShippedLibraries::HoldsCategories(const std::string& folder) const {
    const auto files = CategoryLibrary::ListCategoryFiles(*fileSystem_, folder);
    // A folder that cannot be listed counts as holding nothing.
    return files && !files.Value().empty();
}

std::string ShippedLibraries::FolderFor(std::string_view language) const {
    // "en", "" or a malformed code goes straight to the root.
    if (!language.empty() && language != kEnglish && IsLanguageCode(language)) {
        const std::string folder = root_ + "/" + std::string(language);
        if (HoldsCategories(folder)) {
            return folder;
        }
    }
    return root_;
}

std::vector<ShippedLibraries::Library> ShippedLibraries::InOrder(std::string_view first) const {
    std::vector<Library> libraries;
    const auto listing = fileSystem_->ListFolder(root_);
    // When the root cannot be listed, no library is returned, not even English.
    if (!listing) {
        return libraries;
    }
    if (HoldsCategories(root_)) {
        libraries.push_back({std::string(kEnglish), root_});
    }
    for (const FolderEntry& entry : listing.Value()) {
        const std::string folder = root_ + "/" + entry.name;
        // A code that names English again would be a second English library.
        if (IsLanguageCode(entry.name) && entry.name != kEnglish && HoldsCategories(folder)) {
            libraries.push_back({entry.name, folder});
        }
    }
    const std::string_view wanted = first.empty() ? kEnglish : first;
    const auto rank = [wanted](const Library& library) {
        // Example: with first "fr" and libraries en, de and fr, the ranks are fr 0, en 1 and de 2.
        // The order is then fr, en, de, and codes break ties within rank 2.
        return library.language == wanted ? 0 : library.language == kEnglish ? 1 : 2;
    };
    std::sort(libraries.begin(), libraries.end(), [&rank](const Library& a, const Library& b) {
        return std::make_pair(rank(a), a.language) < std::make_pair(rank(b), b.language);
    });
    return libraries;
}
