// Placeholder until the game window exists: loads the categories of the program folder (the
// executable's folder) and prints each with its number of puzzles.
#include <cstdio>
#include <filesystem>

#include "AnsiText.h"
#include "CCategories.h"
#include "FileSystem.h"

int main() {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    CCategories categories(folder);
    auto fileSystem = categories.FileSystemInUse();
    for (const auto& name : fileSystem->ListCategoryFiles(folder)) {
        const auto key = name.substr(0, name.size() - 3);
        try {
            categories.Add(name, key);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", AnsiText::ToUtf8(name).c_str(), e.what());
        }
    }
    std::printf("%d categories in %s\n", categories.Count(), folder.c_str());
    for (const auto& category : categories) {
        std::printf("  %-24s %6d puzzles%s\n", AnsiText::ToUtf8(category->CategoryName()).c_str(),
                    category->Count(), category->Enabled() ? "" : "  (off)");
    }
    return 0;
}
