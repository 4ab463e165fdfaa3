#include "PuzzleImport.h"

#include "AnsiText.h"
#include "PuzzleRule.h"
#include "SafeFiles.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// C0 controls (a tab among them), DEL, and the five bytes Windows-1252 leaves undefined, which
// stand for C1 controls (see AnsiText.h).
bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
           byte == 0x90 || byte == 0x9D;
}

bool HasControl(std::string_view ansi) {
    for (const char c : ansi) {
        if (IsControl(c)) {
            return true;
        }
    }
    return false;
}

} // namespace

PuzzleImport PuzzleImport::FromUnreadable(std::string reason) {
    PuzzleImport result;
    result.problem_ = FileProblem::Unreadable;
    result.unreadableReason_ = std::move(reason);
    return result;
}

PuzzleImport PuzzleImport::FromFile(const SafeFiles& files, const std::string& path,
                                    const std::vector<std::string>& existing) {
    const auto content = files.ReadAll(path);
    return content ? FromBytes(content.Value().bytes, existing)
                   : FromUnreadable(content.Error().Reason());
}

PuzzleImport PuzzleImport::FromBytes(std::string_view bytes,
                                     const std::vector<std::string>& existing) {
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
            result.existingKeys_.insert(AnsiText::ToUpper(puzzle));
        }
    }
    result.room_ = existing.size() < kMaxPuzzles ? kMaxPuzzles - existing.size() : 0;
    // A mark says UTF-8 whatever follows; without one, a file that is not UTF-8 throughout was
    // written in Windows-1252.
    const bool marked = bytes.starts_with(kUtf8Mark);
    if (marked) {
        bytes.remove_prefix(kUtf8Mark.size());
    }
    const bool utf8 = marked || AnsiText::IsUtf8(bytes);
    int number = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n') {
            continue;
        }
        result.TakeLine(number++, bytes.substr(start, i - start), utf8);
        if (i + 1 < bytes.size() && bytes[i] == '\r' && bytes[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    return result;
}

void PuzzleImport::TakeLine(int number, std::string_view raw, bool utf8) {
    const std::string_view text = Trimmed(raw);
    if (text.empty()) {
        return;
    }
    if (utf8 && !AnsiText::IsUtf8(text)) {
        return Refuse(number, AnsiText::ToUtf8(text), Refusal::NotUtf8);
    }
    const std::string shown = utf8 ? std::string(text) : AnsiText::ToUtf8(text);
    const auto ansi = utf8 ? AnsiText::FromUtf8(text) : std::optional<std::string>(text);
    if (!ansi) {
        std::string characters;
        for (const std::string& c : AnsiText::UnstorableCharacters(text)) {
            characters += (characters.empty() ? "" : " ") + c;
        }
        return Refuse(number, shown, Refusal::Unstorable, characters);
    }
    if (HasControl(*ansi)) {
        return Refuse(number, shown, Refusal::ControlCharacter);
    }
    if (!PuzzleRule::WordsFit(*ansi)) {
        return Refuse(number, shown, Refusal::WordTooLong);
    }
    std::string key = AnsiText::ToUpper(*ansi);
    if (existingKeys_.contains(key)) {
        return Refuse(number, shown, Refusal::AlreadyInCategory);
    }
    if (const auto earlier = takenKeys_.find(key); earlier != takenKeys_.end()) {
        return Refuse(number, shown, Refusal::RepeatsLine, std::to_string(earlier->second));
    }
    if (room_ == 0) {
        return Refuse(number, shown, Refusal::CategoryFull);
    }
    --room_;
    takenKeys_.emplace(std::move(key), number);
    added_.push_back(*ansi);
}

void PuzzleImport::Refuse(int number, std::string_view text, Refusal why, std::string detail) {
    refused_.push_back({number, std::string(text), why, std::move(detail)});
}

const std::vector<std::string>& PuzzleImport::Added() const {
    return added_;
}

const std::vector<PuzzleImport::RefusedLine>& PuzzleImport::Refused() const {
    return refused_;
}

PuzzleImport::FileProblem PuzzleImport::Problem() const {
    return problem_;
}

const std::string& PuzzleImport::UnreadableReason() const {
    return unreadableReason_;
}
