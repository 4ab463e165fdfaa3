#include "CCategory.h"

#include <climits>
#include <cstring>

#include "AnsiText.h"
#include "FileSystem.h"
#include "PosixFileSystem.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A line ends at CR, and an LF right after that CR belongs to the terminator; a lone LF is text.
// Returns the position after the terminator and sets `lineEnd` to the end of the text.
std::size_t NextLine(const std::string& content, std::size_t start, std::size_t& lineEnd) {
    const void* cr = std::memchr(content.data() + start, '\r', content.size() - start);
    if (cr == nullptr) {
        lineEnd = content.size();
        return content.size();
    }
    lineEnd = static_cast<std::size_t>(static_cast<const char*>(cr) - content.data());
    std::size_t next = lineEnd + 1;
    if (next < content.size() && content[next] == '\n') {
        ++next;
    }
    return next;
}

} // namespace

CCategory::CCategory(std::string programFolder, std::shared_ptr<FileSystem> fileSystem)
    : programFolder_(std::move(programFolder)), fileSystem_(std::move(fileSystem)) {
    if (!fileSystem_) {
        fileSystem_ = std::make_shared<PosixFileSystem>();
    }
}

void CCategory::SetCategoryChanged(bool vData) {
    changed_ = vData;
}

bool CCategory::CategoryChanged() const {
    return changed_;
}

std::vector<std::string> CCategory::GetPhrases() const {
    return phrases_ ? phrases_->ToStrings() : std::vector<std::string>{};
}

void CCategory::SetPhrases(const std::vector<std::string>& sPhrases) {
    phrases_ = PhraseList::FromStrings(sPhrases);
    changed_ = true;
}

std::shared_ptr<const PhraseList> CCategory::PhraseSnapshot() const {
    return phrases_;
}

void CCategory::SetCategoryName(const std::string& vData) {
    categoryName_ = vData;
    fileName_ = vData + ".pz";
    changed_ = true;
}

const std::string& CCategory::CategoryName() const {
    return categoryName_;
}

void CCategory::SetFileName(const std::string& vData) {
    fileName_ = vData;
}

const std::string& CCategory::FileName() const {
    return fileName_;
}

int CCategory::Count() const {
    if (!phrases_ || phrases_->Size() == 0 || (*phrases_)[0].empty()) {
        return 0;
    }
    // A list past INT_MAX would need a file of several gigabytes; it is cut rather than wrapped.
    return phrases_->Size() > INT_MAX ? INT_MAX : static_cast<int>(phrases_->Size());
}

bool CCategory::SavePhrases() {
    if (!changed_) {
        return true;
    }
    // A file we could not read still holds puzzles that the list lacks; writing would lose them.
    if (unreadable_ || !FileNameIsSafe()) {
        return false;
    }
    if (!fileSystem_->ReplaceAtomically(Path(), Format(phrases_.get(), enabled_))) {
        return false;
    }
    changed_ = false;
    return true;
}

void CCategory::LoadPhrases() {
    phrases_.reset();
    unreadable_ = false;
    if (!FileNameIsSafe()) {
        return;
    }
    const std::string path = Path();
    if (!fileSystem_->Exists(path)) {
        fileSystem_->CreateNew(path, std::string(kMarkerOn) + std::string(kLineEnd));
    }
    auto content = fileSystem_->ReadAll(path);
    if (!content) {
        unreadable_ = fileSystem_->Exists(path);
        return;
    }
    phrases_ = Parse(std::move(*content), enabled_);
}

void CCategory::SetEnabled(bool vData) {
    if (vData != enabled_) {
        enabled_ = vData;
        changed_ = true;
    }
}

bool CCategory::Enabled() const {
    return enabled_;
}

bool CCategory::Unreadable() const {
    return unreadable_;
}

std::string CCategory::Path() const {
    return programFolder_.empty() ? fileName_ : programFolder_ + "/" + fileName_;
}

std::shared_ptr<const PhraseList> CCategory::Parse(std::string content, bool& enabled) {
    std::vector<PhraseList::Span> spans;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t lineEnd = 0;
        const std::size_t next = NextLine(content, start, lineEnd);
        const std::string_view line(content.data() + start, lineEnd - start);
        if (next == content.size()) {
            // Only the very last line can be the marker; anything else there is a puzzle of an
            // enabled category.
            if (line.size() <= kMarkerOff.size()) {
                const std::string upper = AnsiText::ToUpper(line);
                if (upper == kMarkerOn || upper == kMarkerOff) {
                    enabled = upper == kMarkerOn;
                    break;
                }
            }
            enabled = true;
        }
        if (!line.empty()) {
            spans.push_back({start, line.size()});
        }
        start = next;
    }
    if (spans.empty()) {
        return nullptr;
    }
    return std::make_shared<const PhraseList>(std::move(content), std::move(spans));
}

std::string CCategory::Format(const PhraseList* phrases, bool enabled) {
    std::string out;
    if (phrases != nullptr) {
        for (std::size_t i = 0; i < phrases->Size(); ++i) {
            const auto phrase = (*phrases)[i];
            if (!phrase.empty()) {
                out += phrase;
                out += kLineEnd;
            }
        }
    }
    out += enabled ? kMarkerOn : kMarkerOff;
    out += kLineEnd;
    return out;
}

bool CCategory::FileNameIsSafe() const {
    // The name comes from the player; a separator or NUL would reach outside the program folder.
    return fileName_.find('/') == std::string::npos && fileName_.find('\0') == std::string::npos;
}
