// A player's own list of puzzles in a plain text file (a teacher's spelling words, a family's
// jokes), and what importing it into one category adds and refuses. One puzzle a line; UTF-8
// with or without a byte-order mark, or Windows-1252 when the file is not UTF-8; any line ends;
// empty lines and the spaces and tabs around a line are skipped. A line is refused, with its
// number and why, when the category file could not hold it, when the puzzle editor would not take
// it, or when the category already has it; the rest are added in the order of the file until the
// category is full, and the lines after that are only counted. A list of millions of lines thus
// costs little more memory than its bytes: at most kMaxPuzzles puzzles and kRefusalsKept refused
// lines are kept.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "FileResult.h"

class SafeFiles;
class TaskProgress;

class PuzzleImport {
public:
    enum class Refusal {
        Unstorable,        // characters Windows-1252 has no byte for
        NotUtf8,           // a file marked as UTF-8 that is not, on this line
        ControlCharacter,  // a tab or another control character inside the line
        WordTooLong,       // a word longer than the puzzle editor takes
        AlreadyInCategory, // the category has it (in any letter case)
        RepeatsLine,       // an earlier line of the file has it (in any letter case)
    };
    struct RefusedLine {
        int line = 0;     // from 1; CR LF, LF and CR each end one line
        std::string text; // the line as read, without the spaces around it
        Refusal why = Refusal::Unstorable;
        std::string detail; // Unstorable: the characters; RepeatsLine: the earlier line's number
    };

    // Why a file gave no lines at all.
    enum class FileProblem { None, Unreadable, NotText, Utf16 };

    // The most puzzles a category holds (a signed 16-bit count).
    static constexpr std::size_t kMaxPuzzles = 32767;
    // The refused lines kept with their text; the rest are only counted.
    static constexpr std::size_t kRefusalsKept = 100;

    // Sorts the lines of `bytes` (a whole file) into those added to a category that holds
    // `existing` and those refused. A file with a NUL byte is NotText,
    // one with a UTF-16 byte-order mark Utf16; neither adds anything. `progress`, when given, is
    // told the bytes sorted so far; when it is cancelled, the sorting stops and the result is
    // Cancelled(), with nothing added.
    static PuzzleImport FromBytes(std::string_view bytes, const std::vector<std::string>& existing,
                                  TaskProgress* progress = nullptr);
    // A file that could not be read, and why.
    static PuzzleImport FromUnreadable(SystemError error);
    // FromBytes of the file at `path`, or FromUnreadable when it cannot be read whole.
    static PuzzleImport FromFile(const SafeFiles& files, const std::string& path,
                                 const std::vector<std::string>& existing);

    // The puzzles to add, in file order.
    const std::vector<std::string>& Added() const;
    // The first kRefusalsKept refused lines, in file order, and how many were refused in all.
    const std::vector<RefusedLine>& Refused() const;
    std::size_t RefusedCount() const;
    // The lines that were not read because the category was full by then (kMaxPuzzles), and the
    // number of the first of them (0 when there is none).
    std::size_t LeftOver() const;
    int FirstLeftOverLine() const;
    FileProblem Problem() const;
    // The sorting was stopped part-way: nothing of it may be used.
    bool Cancelled() const;

    // When Problem() is Unreadable: the file and why.
    const SystemError& UnreadableError() const;

private:
    PuzzleImport() = default;
    static PuzzleImport Stopped();
    void TakeLine(int number, std::string_view raw, bool utf8);
    void Refuse(int number, std::string_view text, Refusal why, std::string detail = {});

    std::vector<std::string> added_;
    std::vector<RefusedLine> refused_;
    std::size_t refusedCount_ = 0;
    std::size_t leftOver_ = 0;
    int firstLeftOverLine_ = 0;
    bool cancelled_ = false;
    FileProblem problem_ = FileProblem::None;
    SystemError unreadableError_;
    // Upper-case puzzles already in the category, and those of earlier lines with their numbers.
    std::unordered_set<std::string> existingKeys_;
    std::unordered_map<std::string, int> takenKeys_;
    std::size_t room_ = kMaxPuzzles;
};
