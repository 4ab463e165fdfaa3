// The category libraries that ship with the game, one per language. The English one is the shipped
// categories folder itself; every other language's is its subfolder named by the language's code
// ("de", "fr", "es"). Nothing here names a language: another one ships by adding its folder.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FileSystem;

class ShippedLibraries {
public:
    struct Library {
        std::string language; // a code of two or three lower-case letters: "en", "de"
        std::string folder;
    };
    // The code of the library in the shipped folder itself.
    static constexpr std::string_view kEnglish = "en";

    // `rootFolder` is the shipped categories folder; every listing goes through `fileSystem`.
    ShippedLibraries(std::string rootFolder, std::shared_ptr<FileSystem> fileSystem);

    // Every library that holds a category file: `first`'s when there is one, then English, then
    // the others by their codes. `first` is a code as above; "" stands for English.
    std::vector<Library> InOrder(std::string_view first) const;

    // The folder of `language`'s library (a code as above, "" for English); the English one when
    // that language ships none, or its folder holds no category file.
    std::string FolderFor(std::string_view language) const;

    // True for a folder name that may be a language's code.
    static bool IsLanguageCode(std::string_view name);

private:
    bool HoldsCategories(const std::string& folder) const;

    std::string root_;
    std::shared_ptr<FileSystem> fileSystem_;
};
