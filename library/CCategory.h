// One category: a named list of puzzles kept in one file "<name>.pz" of the program folder, whose
// last line "CATEGORY=ON" / "CATEGORY=OFF" says whether it takes part in play. All texts are
// Windows-1252 byte strings (see AnsiText.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "PhraseList.h"

class FileSystem;

class CCategory {
public:
    // The marker lines the program writes; any letter case is read.
    static constexpr std::string_view kMarkerOn = "CATEGORY=ON";
    static constexpr std::string_view kMarkerOff = "CATEGORY=OFF";

    // `fileSystem` null means the real POSIX file system.
    CCategory(std::string programFolder, std::shared_ptr<FileSystem> fileSystem);

    void SetCategoryChanged(bool vData);
    bool CategoryChanged() const;

    // A copy of the puzzle list (empty when there is none).
    std::vector<std::string> GetPhrases() const;
    // Replaces the puzzles by a copy of `sPhrases` and marks the category changed; writes nothing.
    void SetPhrases(const std::vector<std::string>& sPhrases);
    // The puzzle list itself, shared and never changed afterwards (null when there is none). The
    // jukebox holds on to it instead of copying every puzzle.
    std::shared_ptr<const PhraseList> PhraseSnapshot() const;

    // Also sets the file name to the name followed by ".pz" and marks the category changed.
    void SetCategoryName(const std::string& vData);
    const std::string& CategoryName() const;

    void SetFileName(const std::string& vData);
    const std::string& FileName() const;

    // 0 when the list is empty or its first entry is empty; otherwise the number of entries.
    int Count() const;

    // Writes the file when the category is changed, then clears the changed flag. Returns false
    // when a write was due and did not happen completely (the old file then stays whole and the
    // category stays marked changed), including when the file could not be read at load time and
    // so must not be overwritten. True when the file now matches the category.
    bool SavePhrases();

    // Reads the file; creates it holding "CATEGORY=ON" when nothing is at its path.
    void LoadPhrases();

    // Changing the value marks the category changed; writing the current value changes nothing.
    void SetEnabled(bool vData);
    bool Enabled() const;

    // True when a file is at the path but could not be read; such a category is never saved.
    bool Unreadable() const;

    // The full path of the category file.
    std::string Path() const;

    // The puzzles and enabled flag that `content` (a whole category file) holds. `enabled` is left
    // as it was when the content has no line at all.
    static std::shared_ptr<const PhraseList> Parse(std::string content, bool& enabled);
    // The file content for these puzzles and enabled flag: CR LF lines, empty puzzles left out.
    static std::string Format(const PhraseList* phrases, bool enabled);

private:
    bool FileNameIsSafe() const;

    std::string programFolder_;
    std::shared_ptr<FileSystem> fileSystem_;
    bool enabled_ = false;
    std::string fileName_;
    std::shared_ptr<const PhraseList> phrases_;
    std::string categoryName_;
    bool changed_ = false;
    bool unreadable_ = false;
};
