#include "PuzzleImport.h"

#include "AnsiText.h"
#include "PuzzleRule.h"
#include "SafeFiles.h"
#include "TaskProgress.h"
#include "Utf8.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// How many bytes are sorted between two reports of progress (and looks for a cancel): often enough
// for a bar to move smoothly and Cancel to act at once, seldom enough to cost nothing.
constexpr std::size_t kReportEvery = 256 * 1024;

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// C0 controls (a tab among them), DEL, and the C1 controls, for which the five bytes Windows-1252
// leaves undefined stand (see AnsiText.h).
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool HasControl(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (IsControl(Utf8::Next(text, pos))) {
            return true;
        }
    }
    return false;
}

} // namespace

PuzzleImport PuzzleImport::FromUnreadable(SystemError error) {
    PuzzleImport result;
    result.problem_ = FileProblem::Unreadable;
    result.unreadableError_ = std::move(error);
    return result;
}

PuzzleImport PuzzleImport::FromFile(const SafeFiles& files, const std::string& path,
                                    const std::vector<std::string>& existing) {
    const auto content = files.ReadAll(path);
    return content ? FromBytes(content.Value().bytes, existing) : FromUnreadable(content.Error());
}

PuzzleImport PuzzleImport::FromBytes(std::string_view bytes,
                                     const std::vector<std::string>& existing,
                                     TaskProgress* progress) {
    PuzzleImport result;
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        result.problem_ = FileProblem::Utf16;
        return result;
    }
    if (bytes.find('\0') != std::string_view::npos) {
        result.problem_ = FileProblem::NotText;
        return result;
    }
    for (const std::string& puzzle : existing) {
        if (!puzzle.empty()) {
            result.existingKeys_.insert(Utf8::ToUpper(puzzle));
        }
    }
    result.room_ = existing.size() < kMaxPuzzles ? kMaxPuzzles - existing.size() : 0;
    // A mark says UTF-8 whatever follows; without one, a file that is not UTF-8 throughout was
    // written in Windows-1252.
    const bool marked = bytes.starts_with(kUtf8Mark);
    if (marked) {
        bytes.remove_prefix(kUtf8Mark.size());
    }
    const bool utf8 = marked || Utf8::IsValid(bytes);
    int number = 1;
    std::size_t start = 0;
    std::size_t nextReport = 0;
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n') {
            continue;
        }
        if (progress != nullptr && i >= nextReport) {
            if (progress->Cancelled()) {
                return Stopped();
            }
            progress->Report(i, bytes.size());
            nextReport = i + kReportEvery;
        }
        result.TakeLine(number++, bytes.substr(start, i - start), utf8);
        if (i + 1 < bytes.size() && bytes[i] == '\r' && bytes[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    // The keys only served the sorting; the result travels without them.
    result.existingKeys_ = {};
    result.takenKeys_ = {};
    if (progress != nullptr) {
        progress->Report(bytes.size(), bytes.size());
    }
    return result;
}

PuzzleImport PuzzleImport::Stopped() {
    PuzzleImport result;
    result.cancelled_ = true;
    return result;
}

void PuzzleImport::TakeLine(int number, std::string_view raw, bool utf8) {
    const std::string_view text = Trimmed(raw);
    if (text.empty()) {
        return;
    }
    // Past the limit a line cannot be added whatever it holds, so it is only counted: the lines
    // of a list of millions cost no time or memory each.
    if (room_ == 0) {
        if (leftOver_++ == 0) {
            firstLeftOverLine_ = number;
        }
        return;
    }
    if (utf8 && !Utf8::IsValid(text)) {
        return Refuse(number, AnsiText::ToUtf8(text), Refusal::NotUtf8);
    }
    // The one place where an imported file's text becomes the program's: a file that is not
    // UTF-8 was written in Windows-1252.
    std::string puzzle = utf8 ? std::string(text) : AnsiText::ToUtf8(text);
    if (const auto unstorable = AnsiText::UnstorableCharacters(puzzle); !unstorable.empty()) {
        std::string characters;
        for (const std::string& c : unstorable) {
            characters += (characters.empty() ? "" : " ") + c;
        }
        return Refuse(number, puzzle, Refusal::Unstorable, characters);
    }
    if (HasControl(puzzle)) {
        return Refuse(number, puzzle, Refusal::ControlCharacter);
    }
    if (!PuzzleRule::WordsFit(puzzle)) {
        return Refuse(number, puzzle, Refusal::WordTooLong);
    }
    std::string key = Utf8::ToUpper(puzzle);
    if (existingKeys_.contains(key)) {
        return Refuse(number, puzzle, Refusal::AlreadyInCategory);
    }
    if (const auto earlier = takenKeys_.find(key); earlier != takenKeys_.end()) {
        return Refuse(number, puzzle, Refusal::RepeatsLine, std::to_string(earlier->second));
    }
    --room_;
    takenKeys_.emplace(std::move(key), number);
    added_.push_back(std::move(puzzle));
}

void PuzzleImport::Refuse(int number, std::string_view text, Refusal why, std::string detail) {
    if (refusedCount_++ < kRefusalsKept) {
        refused_.push_back({number, std::string(text), why, std::move(detail)});
    }
}

const std::vector<std::string>& PuzzleImport::Added() const {
    return added_;
}

const std::vector<PuzzleImport::RefusedLine>& PuzzleImport::Refused() const {
    return refused_;
}

std::size_t PuzzleImport::RefusedCount() const {
    return refusedCount_;
}

std::size_t PuzzleImport::LeftOver() const {
    return leftOver_;
}

int PuzzleImport::FirstLeftOverLine() const {
    return firstLeftOverLine_;
}

bool PuzzleImport::Cancelled() const {
    return cancelled_;
}

PuzzleImport::FileProblem PuzzleImport::Problem() const {
    return problem_;
}

const SystemError& PuzzleImport::UnreadableError() const {
    return unreadableError_;
}
