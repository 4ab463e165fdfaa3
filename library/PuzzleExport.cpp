/*
 * Builds the export text and decides whether an export target lands on a category file, comparing
 * paths with links and dots resolved.
 */
#include "PuzzleExport.h"

#include <filesystem>
#include <system_error>

#include "Utf8.h"

namespace fs = std::filesystem;

namespace {

// The path with every link and "." or ".." resolved as far as it exists.
fs::path Resolved(const std::string& path) {
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    // When resolving fails, a lexically normalized absolute path still lets the comparisons below
    // work.
    return error ? fs::absolute(path).lexically_normal() : resolved;
}

bool EndsInPz(const fs::path& name) {
    return Utf8::ToUpper(name.extension().string()) == ".PZ";
}

} // namespace

namespace PuzzleExport {

std::string Text(const std::vector<std::string>& puzzles) {
    std::string text;
    for (const std::string& puzzle : puzzles) {
        if (!puzzle.empty()) {
            text += puzzle + "\n";
        }
    }
    return text;
}

bool HitsCategoryFile(const std::string& target, const std::string& categoryFile,
                      const std::string& categoryFolder) {
    const fs::path resolved = Resolved(target);
    if (resolved == Resolved(categoryFile)) {
        return true;
    }
    std::error_code error;
    // Catches another path to the same file, such as a hard link; an error, for instance a target
    // that does not exist yet, counts as not the same.
    if (fs::equivalent(resolved, categoryFile, error)) {
        return true;
    }
    return EndsInPz(resolved.filename()) && resolved.parent_path() == Resolved(categoryFolder);
}

} // namespace PuzzleExport
