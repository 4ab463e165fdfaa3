// One category: a named list of puzzles kept in one file "<name>.pz" of the category folder, whose
// last line "CATEGORY=ON" / "CATEGORY=OFF" says whether it takes part in play. Puzzles and the
// name are UTF-8; the file holds the puzzles in Windows-1252, and this is the one place where they
// are converted, as the file is read and as it is written (see AnsiText.h).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FileStamp.h"
#include "PhraseList.h"
#include "PuzzleChanges.h"
#include "SafeFiles.h"

class Category {
public:
    // The marker lines the program writes; any letter case is read.
    static constexpr std::string_view kMarkerOn = "CATEGORY=ON";
    static constexpr std::string_view kMarkerOff = "CATEGORY=OFF";
    // The longest puzzle, in characters, that a category file may hold and the puzzle editor
    // takes: the most the board counts in its signed 16-bit positions. A file holding a longer
    // line is refused where it is read, as one that cannot be read: a puzzle of millions of
    // characters would take seconds a letter and many times its bytes in memory to play.
    static constexpr std::size_t kMaxPuzzleLength = 32767;

    // Why the last SavePhrases returned false.
    struct SaveFailure {
        enum class Kind {
            None,
            CannotBeRead,     // the file could not be read at load time, so it is never written
            BadName,          // the name cannot be a file name in the folder
            ChangedElsewhere, // another program changed the file since the game read it:
                              // nothing was written, and the category now holds the file
            Removed,          // the file is gone (removed by another program): nothing was
                              // written, and the category holds no puzzles
            NotWritten,       // the file is as it was
            WrittenUnsynced,  // the new content is in place but could not be flushed to disk
            Unstorable,       // a puzzle holds a character the file cannot: nothing was written
        };
        Kind kind = Kind::None;
        // The file and why; for Unstorable, nothing.
        SystemError error;
        // Unstorable: the characters the file cannot hold, each once.
        std::vector<std::string> characters;

        // Why, in English: "<path>: <what the system said>", or the characters.
        std::string Reason() const;
    };

    // The category's file is in `folder`. `fileSystem` null means the real POSIX file system.
    Category(std::string folder, std::shared_ptr<FileSystem> fileSystem);

    void SetCategoryChanged(bool changed);
    bool CategoryChanged() const;

    // A copy of the puzzle list (empty when there is none).
    std::vector<std::string> GetPhrases() const;
    // Replaces the puzzles by a copy of `phrases` and marks the category changed; writes nothing.
    void SetPhrases(const std::vector<std::string>& phrases);
    // The puzzle list itself, shared and never changed afterwards (null when there is none). The
    // jukebox holds on to it instead of copying every puzzle.
    std::shared_ptr<const PhraseList> PhraseSnapshot() const;
    // What was done to the puzzles since the file last held them (as read or written), for a
    // category whose changes are not saved; nothing for one that matches its file.
    PuzzleChanges UnsavedChanges() const;
    // What turns the puzzles as the file last held them into `puzzles`.
    PuzzleChanges ChangesFromSaved(const std::vector<std::string>& puzzles) const;

    // Also sets the file name to the name followed by ".pz" and marks the category changed.
    void SetCategoryName(const std::string& name);
    const std::string& CategoryName() const;

    // The file name as it stands on disk, when it is not the one the name gives.
    void SetFileName(const std::string& fileName);
    const std::string& FileName() const;

    // 0 when the list is empty or its first entry is empty; otherwise the number of entries.
    int Count() const;

    // Writes the file when the category is changed, then clears the changed flag. Returns false
    // when a write was due and did not happen completely (the category then stays marked
    // changed), including when the file could not be read at load time and so must not be
    // overwritten. A file that another program changed or removed since the game last read or
    // wrote it is never replaced: the save is refused and the category is read again from the
    // file as it is now (changed flag clear); a file that is gone is never made again here.
    // LastSaveFailure says why a save failed. True when the file now matches the category.
    bool SavePhrases();
    // For a category whose file was removed elsewhere and whose puzzles the player chose to
    // keep: writes them into a new file at the path, never over anything that is there (which is
    // then read, ChangedElsewhere). The category then holds the new file.
    bool SaveAsNewFile();
    const SaveFailure& LastSaveFailure() const;

    // Reads the file; creates it holding "CATEGORY=ON" when nothing is at its path. The loaded
    // category is not changed: it matches its file.
    void LoadPhrases();

    // True when the file is not the one the game last read or wrote (changed, removed or
    // unreadable now). The category is then read again from the file as it is now; a file that
    // cannot be read leaves it holding what it held (UnreadableNow).
    bool ChangedOnDisk();
    // The same, for a look over many files at once: a file whose size and time are still those
    // the game last saw is taken as unchanged without being read.
    bool ChangedOnDiskBySizeAndTime();
    // True when the game found no file at the path when it last looked (after ChangedOnDisk or a
    // refused save); the category then holds no puzzles.
    bool Missing() const;

    // Changing the value marks the category changed; writing the current value changes nothing.
    void SetEnabled(bool enabled);
    bool Enabled() const;

    // True when a file is at the path but could not be read, so that the category holds nothing
    // of it; such a category is saved only once the file can be read again.
    bool Unreadable() const;
    // True when the file could not be read at the last look although it was read before: the
    // category keeps the puzzles last read, with any changes, and is saved only once the file
    // can be read again and is as it was read.
    bool UnreadableNow() const;
    // Why it could not be read (naming the file), for either; empty when it was read.
    const SystemError& UnreadableError() const;
    // The same in English words; empty when it was read.
    std::string UnreadableReason() const;

    // The full path of the category file.
    std::string Path() const;

    // The puzzles (in UTF-8) and enabled flag that `content` (a whole category file) holds.
    // `enabled` is left as it was when the content has no line at all.
    static std::shared_ptr<const PhraseList> Parse(std::string content, bool& enabled);
    // The length of the longest line of `content` (a whole category file), without its
    // terminator.
    static std::size_t LongestLine(std::string_view content);
    // The file content for these puzzles and enabled flag: CR LF lines in Windows-1252, empty
    // puzzles left out; nullopt when a puzzle holds a character the file cannot.
    static std::optional<std::string> Format(const PhraseList* phrases, bool enabled);

private:
    // Makes the category what the file read holds (nothing, and why, when it could not be read),
    // unchanged.
    void Take(FileResult<FileContent> read);
    // Take, except that a file that cannot be read leaves the category holding what it held.
    void TakeUnlessUnreadable(FileResult<FileContent> read);
    bool Fail(SaveFailure::Kind kind, SystemError error);
    // The failures about this category's file that the system does not report.
    SystemError BadNameError() const;
    SystemError ChangedError() const;
    SystemError RemovedError() const;
    // The file content for the category as it is now; fails the save with Unstorable when a
    // puzzle holds a character the file cannot.
    std::optional<std::string> ContentToWrite();
    void HashLoadedBytes();

    std::string folder_;
    std::shared_ptr<FileSystem> fileSystem_;
    SafeFiles files_;
    bool enabled_ = false;
    std::string fileName_;
    std::shared_ptr<const PhraseList> phrases_;
    // The puzzles as the file held them when the game last read or wrote it; shares phrases_
    // until a change.
    std::shared_ptr<const PhraseList> savedPhrases_;
    std::string categoryName_;
    bool changed_ = false;
    bool unreadable_ = false;
    bool unreadableNow_ = false;
    SystemError unreadableError_;
    // What the file was when the game last read or wrote it; none when there was no file.
    std::optional<FileStamp> stamp_;
    bool missing_ = false;
    SaveFailure lastFailure_;
};
