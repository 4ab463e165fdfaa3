#include "Category.h"

#include <algorithm>
#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <climits>
#include <cstdint>
#include <cstring>
#include <new>

#include "AnsiText.h"
#include "CategoryName.h"
#include "PosixFileSystem.h"
#include "Utf8.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Files up to this size are hashed as they are read; larger ones when they must be compared.
constexpr std::size_t kHashAtOnce = 64 * 1024;

// Calls `found(position)` for every CR in `data`, in order. Sixteen bytes are tested at a time
// (eight without SSE2): category files are mostly short lines, where calling memchr once per line
// costs more than the scan itself.
template <typename Found> void ForEachCr(const char* data, std::size_t size, Found found) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    for (; i + 16 <= size; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, cr)));
        while (hits != 0) {
            found(i + static_cast<std::size_t>(std::countr_zero(hits)));
            hits &= hits - 1;
        }
    }
#else
    constexpr std::uint64_t kCr = 0x0D0D0D0D0D0D0D0DULL;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        const std::uint64_t x = word ^ kCr;
        // The top bit of each byte of `hits` is set exactly where `x` has a zero byte.
        std::uint64_t hits = ~(((x & kLow7) + kLow7) | x | kLow7);
        while (hits != 0) {
            found(i + static_cast<std::size_t>(std::countr_zero(hits)) / 8);
            hits &= hits - 1;
        }
    }
#endif
    for (; i < size; ++i) {
        if (data[i] == '\r') {
            found(i);
        }
    }
}

} // namespace

Category::Category(std::string folder, std::shared_ptr<FileSystem> fileSystem)
    : folder_(std::move(folder)),
      fileSystem_(fileSystem ? std::move(fileSystem) : std::make_shared<PosixFileSystem>()),
      files_(fileSystem_) {}

void Category::SetCategoryChanged(bool changed) {
    changed_ = changed;
}

bool Category::CategoryChanged() const {
    return changed_;
}

std::vector<std::string> Category::GetPhrases() const {
    return phrases_ ? phrases_->ToStrings() : std::vector<std::string>{};
}

void Category::SetPhrases(const std::vector<std::string>& phrases) {
    HashLoadedBytes(); // the last moment the file's bytes are at hand
    phrases_ = PhraseList::FromStrings(phrases);
    changed_ = true;
}

std::shared_ptr<const PhraseList> Category::PhraseSnapshot() const {
    return phrases_;
}

PuzzleChanges Category::UnsavedChanges() const {
    return changed_ ? ChangesFromSaved(GetPhrases()) : PuzzleChanges();
}

PuzzleChanges Category::ChangesFromSaved(const std::vector<std::string>& puzzles) const {
    return PuzzleChanges::Between(
        savedPhrases_ ? savedPhrases_->ToStrings() : std::vector<std::string>{}, puzzles);
}

void Category::SetCategoryName(const std::string& name) {
    categoryName_ = name;
    fileName_ = ::CategoryName(name).FileName();
    changed_ = true;
}

const std::string& Category::CategoryName() const {
    return categoryName_;
}

void Category::SetFileName(const std::string& fileName) {
    fileName_ = fileName;
}

const std::string& Category::FileName() const {
    return fileName_;
}

int Category::Count() const {
    if (!phrases_ || phrases_->Size() == 0 || (*phrases_)[0].empty()) {
        return 0;
    }
    // A list past INT_MAX would need a file of several gigabytes; it is cut rather than wrapped.
    return phrases_->Size() > INT_MAX ? INT_MAX : static_cast<int>(phrases_->Size());
}

bool Category::SavePhrases() {
    lastFailure_ = {};
    if (!changed_) {
        return true;
    }
    if (!::CategoryName::IsSafeFileName(fileName_)) {
        return Fail(SaveFailure::Kind::BadName, BadNameError());
    }
    // Another copy of the game, an editor or a sync tool may have written the file meanwhile;
    // replacing it from memory would throw their work away. A file that could not be read is
    // looked at afresh: it may be readable again, and is then read as a changed one.
    if (ChangedOnDisk()) {
        // A file we cannot read may hold puzzles that the list lacks; writing would lose them.
        if (unreadable_ || unreadableNow_) {
            return Fail(SaveFailure::Kind::CannotBeRead, unreadableError_);
        }
        return missing_ ? Fail(SaveFailure::Kind::Removed, RemovedError())
                        : Fail(SaveFailure::Kind::ChangedElsewhere, ChangedError());
    }
    // A file removed since the game read it stays removed: writing now would bring back a
    // category holding nothing but the marker line. SaveAsNewFile does that only when asked.
    if (missing_) {
        return Fail(SaveFailure::Kind::Removed, RemovedError());
    }
    const auto content = ContentToWrite();
    if (!content) {
        return false;
    }
    const auto replaced = files_.Replace(Path(), *content);
    if (!replaced) {
        return Fail(SaveFailure::Kind::NotWritten, replaced.Error());
    }
    stamp_ = replaced.Value().stamp;
    savedPhrases_ = phrases_;
    missing_ = false;
    if (replaced.Value().unsynced) {
        // The file is ours now; the changed flag stays so that the next save flushes again.
        return Fail(SaveFailure::Kind::WrittenUnsynced, *replaced.Value().unsynced);
    }
    changed_ = false;
    return true;
}

bool Category::SaveAsNewFile() {
    lastFailure_ = {};
    if (!::CategoryName::IsSafeFileName(fileName_)) {
        return Fail(SaveFailure::Kind::BadName, BadNameError());
    }
    const auto content = ContentToWrite();
    if (!content) {
        return false;
    }
    const auto created = files_.CreateNew(Path(), *content);
    if (!created) {
        // Another program may have put a file there meanwhile; it is read, never replaced.
        if (files_.Exists(Path())) {
            ChangedOnDisk();
            return Fail(SaveFailure::Kind::ChangedElsewhere, ChangedError());
        }
        return Fail(SaveFailure::Kind::NotWritten, created.Error());
    }
    Take(files_.ReadAll(Path()));
    return true;
}

const Category::SaveFailure& Category::LastSaveFailure() const {
    return lastFailure_;
}

void Category::LoadPhrases() {
    phrases_.reset();
    if (!::CategoryName::IsSafeFileName(fileName_)) {
        changed_ = false;
        return;
    }
    const std::string path = Path();
    // Reading first spares the usual case, a file that is there, a look-up of its own.
    auto read = files_.ReadAll(path);
    if (!read && !files_.Exists(path)) {
        const auto created = files_.CreateNew(path, std::string(kMarkerOn) + std::string(kLineEnd));
        read = created ? files_.ReadAll(path) : FileResult<FileContent>(created.Error());
    }
    Take(std::move(read));
}

bool Category::ChangedOnDisk() {
    if (!::CategoryName::IsSafeFileName(fileName_)) {
        return false;
    }
    auto read = files_.ReadAll(Path());
    bool same = false;
    if (read) {
        const FileStamp& now = read.Value().stamp;
        HashLoadedBytes();
        same = stamp_ && stamp_->size == now.size;
        if (same && stamp_->hashed) {
            // The bytes decide: a quick edit can keep the time, and a touch, a backup restored
            // or a sync tool changes the time alone.
            same = stamp_->hash == FileStamp::HashOf(read.Value().bytes);
            if (same) {
                stamp_->modifiedNs = now.modifiedNs;
            }
        } else if (same) {
            // A stamp without a hash (a large file read as nothing but empty lines) goes by size
            // and time alone.
            same = stamp_->modifiedNs == now.modifiedNs;
        }
    } else {
        same = !stamp_ && !unreadable_ && !files_.Exists(Path());
    }
    if (same) {
        unreadableNow_ = false;
        return false;
    }
    TakeUnlessUnreadable(std::move(read));
    return true;
}

bool Category::ChangedOnDiskBySizeAndTime() {
    if (stamp_ && ::CategoryName::IsSafeFileName(fileName_)) {
        const auto info = fileSystem_->Inspect(Path(), FileSystem::Links::Follow);
        if (info && info.Value().kind == FileKind::Regular && info.Value().size == stamp_->size &&
            info.Value().modifiedNs == stamp_->modifiedNs) {
            return false;
        }
    }
    return ChangedOnDisk();
}

void Category::TakeUnlessUnreadable(FileResult<FileContent> read) {
    const bool hadRead = stamp_.has_value() && !unreadable_;
    if (!hadRead && !unreadable_) {
        Take(std::move(read));
        return;
    }
    // What the category holds, the puzzles last read and the player's changes, stays for the
    // editor and for play when the file cannot be read now (its permissions, a folder in its
    // place, a line too long): only why is new.
    auto phrases = phrases_;
    auto savedPhrases = savedPhrases_;
    const auto stamp = stamp_;
    const bool changed = changed_;
    const bool enabled = enabled_;
    Take(std::move(read));
    if (!unreadable_) {
        unreadableNow_ = false;
        return;
    }
    phrases_ = std::move(phrases);
    savedPhrases_ = std::move(savedPhrases);
    stamp_ = stamp;
    changed_ = changed;
    enabled_ = enabled;
    // A category that never read its file still has nothing of it.
    unreadable_ = !hadRead;
    unreadableNow_ = hadRead;
}

bool Category::Missing() const {
    return missing_;
}

void Category::SetEnabled(bool enabled) {
    if (enabled != enabled_) {
        enabled_ = enabled;
        changed_ = true;
    }
}

bool Category::Enabled() const {
    return enabled_;
}

bool Category::Unreadable() const {
    return unreadable_;
}

bool Category::UnreadableNow() const {
    return unreadableNow_;
}

const SystemError& Category::UnreadableError() const {
    return unreadableError_;
}

std::string Category::UnreadableReason() const {
    return unreadableError_.Reason();
}

std::string Category::SaveFailure::Reason() const {
    if (kind == Kind::Unstorable) {
        std::string joined;
        for (const std::string& c : characters) {
            joined += (joined.empty() ? "" : " ") + c;
        }
        return joined;
    }
    return error.Reason();
}

SystemError Category::BadNameError() const {
    return SystemError::Because(SystemError::Cause::BadName, Path(),
                                "not a name a file can have here");
}

SystemError Category::ChangedError() const {
    return SystemError::Because(SystemError::Cause::ChangedElsewhere, Path(),
                                "changed by another program since the game read it");
}

SystemError Category::RemovedError() const {
    return SystemError::Because(SystemError::Cause::RemovedElsewhere, Path(),
                                "removed by another program");
}

std::string Category::Path() const {
    return ::CategoryName::PathOf(folder_, fileName_);
}

std::shared_ptr<const PhraseList> Category::Parse(std::string content, bool& enabled) {
    // Windows-1252 keeps CR and LF as they are, so the lines are found as well in the UTF-8.
    if (!Utf8::IsAscii(content)) {
        content = AnsiText::ToUtf8(content);
    }
    const std::size_t size = content.size();
    std::size_t lines = 1;
    ForEachCr(content.data(), size, [&](std::size_t) { ++lines; });

    // The list keeps the file's bytes and notes where each puzzle starts; a puzzle runs to its CR.
    PhraseList::Builder builder(std::move(content), lines);
    const char* data = builder.Data(); // data[size] is the string's NUL, so data[cr + 1] is safe
    std::size_t start = 0;
    std::size_t lastStart = 0;
    std::size_t lastEnd = 0;
    ForEachCr(data, size, [&](std::size_t cr) {
        // A line ends at CR, and an LF right after that CR belongs to the terminator; a lone LF
        // is text. Every line but the last is a puzzle unless empty; the last is decided below.
        if (cr > start) {
            builder.Add(start);
        }
        lastStart = start;
        lastEnd = cr;
        start = cr + 1 + (data[cr + 1] == '\n' ? 1 : 0);
    });
    const bool unterminated = start < size;
    if (unterminated) {
        lastStart = start;
        lastEnd = size;
    }
    if (size > 0) {
        // Only the very last line (nothing after its terminator) can be the marker; anything else
        // there makes the category enabled.
        const std::string_view last(data + lastStart, lastEnd - lastStart);
        const std::string upper =
            last.size() <= kMarkerOff.size() ? Utf8::ToUpper(last) : std::string();
        const bool marker = upper == kMarkerOn || upper == kMarkerOff;
        enabled = !marker || upper == kMarkerOn;
        if (marker && !unterminated) {
            builder.DropLast(); // it was taken as a puzzle above
        } else if (!marker && unterminated) {
            builder.Add(lastStart);
        }
    }
    if (builder.Size() == 0) {
        return nullptr;
    }
    return builder.Finish();
}

std::size_t Category::LongestLine(std::string_view content) {
    const std::size_t size = content.size();
    std::size_t longest = 0;
    std::size_t start = 0;
    ForEachCr(content.data(), size, [&](std::size_t cr) {
        longest = std::max(longest, cr - start);
        // An LF right after the CR belongs to the terminator.
        start = cr + 1 + (cr + 1 < size && content[cr + 1] == '\n' ? 1 : 0);
    });
    return std::max(longest, size - start);
}

std::optional<std::string> Category::Format(const PhraseList* phrases, bool enabled) {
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
    // Converted whole, so that a character the file cannot hold leaves nothing half written.
    return AnsiText::FromUtf8(out);
}

std::optional<std::string> Category::ContentToWrite() {
    auto content = Format(phrases_.get(), enabled_);
    if (!content) {
        std::vector<std::string> characters;
        for (std::size_t i = 0; phrases_ && i < phrases_->Size(); ++i) {
            for (std::string& c : AnsiText::UnstorableCharacters((*phrases_)[i])) {
                if (std::find(characters.begin(), characters.end(), c) == characters.end()) {
                    characters.push_back(std::move(c));
                }
            }
        }
        Fail(SaveFailure::Kind::Unstorable, SystemError());
        lastFailure_.characters = std::move(characters);
    }
    return content;
}

void Category::Take(FileResult<FileContent> read) {
    phrases_.reset();
    savedPhrases_.reset();
    unreadableNow_ = false;
    changed_ = false;
    stamp_.reset();
    unreadable_ = false;
    missing_ = false;
    unreadableError_ = {};
    if (!read) {
        // Something there that cannot be read must never be written over; nothing there at all
        // is simply an empty category.
        unreadable_ = files_.Exists(Path());
        missing_ = !unreadable_;
        unreadableError_ = read.Error();
        return;
    }
    if (const std::size_t longest = LongestLine(read.Value().bytes); longest > kMaxPuzzleLength) {
        unreadable_ = true;
        unreadableError_ = SystemError::Because(SystemError::Cause::LineTooLong, Path(),
                                                "a line of " + std::to_string(longest) +
                                                    " characters; a puzzle may have at most " +
                                                    std::to_string(kMaxPuzzleLength));
        unreadableError_.size = longest;
        unreadableError_.limit = kMaxPuzzleLength;
        return;
    }
    try {
        std::string& bytes = read.Value().bytes;
        stamp_ = read.Value().stamp;
        // Small files are hashed at once; a large one's bytes stay in its puzzle list, which is
        // hashed when it is compared or replaced.
        if (bytes.size() <= kHashAtOnce) {
            stamp_->hash = FileStamp::HashOf(bytes);
            stamp_->hashed = true;
        }
        phrases_ = Parse(std::move(bytes), enabled_);
        savedPhrases_ = phrases_;
    } catch (const std::bad_alloc&) {
        unreadable_ = true;
        unreadableError_ = SystemError::Because(SystemError::Cause::OutOfMemory, Path(),
                                                "too big to hold in memory");
    }
}

void Category::HashLoadedBytes() {
    // Until the first hash, the puzzle list is the one read with the stamp, holding the file's
    // bytes: the list is replaced only through SetPhrases, which hashes first, and every save
    // stamps with a hash.
    if (stamp_ && !stamp_->hashed && phrases_) {
        // The list holds the file's text in UTF-8, which goes back to the very bytes read.
        const std::string_view text = phrases_->Bytes();
        stamp_->hash = Utf8::IsAscii(text)
                           ? FileStamp::HashOf(text)
                           : FileStamp::HashOf(AnsiText::FromUtf8(text).value_or(std::string()));
        stamp_->hashed = true;
    }
}

bool Category::Fail(SaveFailure::Kind kind, SystemError error) {
    lastFailure_ = {kind, std::move(error), {}};
    return false;
}
