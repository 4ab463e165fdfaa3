// An immutable list of puzzles that shares one text buffer: a loaded category keeps its file's
// bytes and notes only where each puzzle starts, in about two bytes a puzzle (a puzzle runs to the
// next CR, which ends every line of a file). A library of millions of short puzzles so takes
// little more memory than its files. Categories and the jukebox share a list by pointer; a change
// to a category makes a new list, so whoever holds the old one keeps the puzzles as they were.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PhraseList {
public:
    // Collects the starts of the puzzles in a buffer, in order.
    class Builder {
    public:
        explicit Builder(std::string buffer, std::size_t expected = 0);
        // The buffer, which nothing changes or reallocates before Finish.
        const char* Data() const { return list_->buffer_.data(); }
        // A puzzle that starts at `offset` and runs to the next CR (or the end of the buffer).
        // At most `expected` puzzles may be added.
        void Add(std::size_t offset) {
            PhraseList& list = *list_;
            if (count_ % kBlock == 0) {
                list.bases_.push_back(offset);
                base_ = offset;
            }
            if (offset - base_ <= UINT16_MAX && (list.bases_.back() & kWide) == 0) {
                list.offsets_[count_] = static_cast<std::uint16_t>(offset - base_);
            } else {
                AddWide(offset);
            }
            ++count_;
        }
        // Forgets the last puzzle added.
        void DropLast();
        std::size_t Size() const { return count_; }
        std::shared_ptr<const PhraseList> Finish();

    private:
        friend class PhraseList;
        // Adds a start too far from its block's base: the block keeps full starts from now on.
        void AddWide(std::size_t offset);

        std::size_t count_ = 0;
        std::size_t base_ = 0; // the first start of the block being filled
        std::shared_ptr<PhraseList> list_;
    };

    PhraseList() = default;

    static std::shared_ptr<const PhraseList> FromStrings(const std::vector<std::string>& phrases);

    std::size_t Size() const { return count_; }
    std::string_view operator[](std::size_t index) const {
        if (!plain_.empty()) {
            return plain_[index];
        }
        const char* begin = buffer_.data() + Start(index);
        const char* end = buffer_.data() + buffer_.size();
        const void* cr = std::memchr(begin, '\r', static_cast<std::size_t>(end - begin));
        return {begin, cr != nullptr ? static_cast<const char*>(cr) : end};
    }
    std::vector<std::string> ToStrings() const;
    // The whole buffer: for a list read from a file, the file's bytes as they were.
    std::string_view Bytes() const { return buffer_; }
    // True when some entry is the empty text (only lists made from strings can hold one).
    bool HasEmptyEntry() const { return hasEmpty_; }

private:
    // Starts are kept per block of 64 puzzles: the block's first start in full and each puzzle's
    // distance from it in 16 bits. A block that spans more than 64 KB (very long puzzles) keeps
    // its 64 starts in full instead, flagged by the top bit of its base.
    static constexpr std::size_t kBlock = 64;
    static constexpr std::uint64_t kWide = std::uint64_t{1} << 63;

    std::size_t Start(std::size_t index) const {
        const std::uint64_t base = bases_[index / kBlock];
        if ((base & kWide) != 0) {
            return static_cast<std::size_t>(wide_[(base & ~kWide) + index % kBlock]);
        }
        return static_cast<std::size_t>(base) + offsets_[index];
    }

    std::string buffer_;
    std::size_t count_ = 0;
    bool hasEmpty_ = false;
    std::vector<std::uint64_t> bases_;
    std::vector<std::uint16_t> offsets_;
    std::vector<std::uint64_t> wide_;
    // Puzzles that themselves hold a CR (only ever set from strings, never read from a file) are
    // kept as they are, one string each.
    std::vector<std::string> plain_;
};
