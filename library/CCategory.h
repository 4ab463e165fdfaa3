// One category: a named list of puzzles kept in one file "<name>.pz" of the program folder, whose
// last line "CATEGORY=ON" / "CATEGORY=OFF" says whether it takes part in play. All texts are
// Windows-1252 byte strings (see AnsiText.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

class FileSystem;

class CCategory {
public:
    CCategory(std::string programFolder, std::shared_ptr<FileSystem> fileSystem);

    void SetCategoryChanged(bool vData);
    bool CategoryChanged() const;

    // A copy of the puzzle list (empty when there is none).
    std::vector<std::string> GetPhrases() const;
    // Replaces the puzzles by a copy of `sPhrases` and marks the category changed; writes nothing.
    void SetPhrases(const std::vector<std::string>& sPhrases);

    // Also sets the file name to the name followed by ".pz" and marks the category changed.
    void SetCategoryName(const std::string& vData);
    const std::string& CategoryName() const;

    void SetFileName(const std::string& vData);
    const std::string& FileName() const;

    // 0 when the list is empty or its first entry is empty; otherwise the number of entries.
    int Count() const;

    // Writes the file when the category is changed, then clears the changed flag. Returns false when
    // a write was due and did not happen completely (the old file then stays whole), including when
    // the file could not be read at load time and so must not be overwritten.
    bool SavePhrases();

    // Reads the file; creates it holding "CATEGORY=ON" when nothing is at its path.
    void LoadPhrases();

    // Changing the value marks the category changed; writing the current value changes nothing.
    void SetEnabled(bool vData);
    bool Enabled() const;

    // The full path of the category file.
    std::string Path() const;

private:
    // implementation's choice
};
