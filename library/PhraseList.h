// An immutable list of puzzles that shares one text buffer: a loaded category keeps its file's
// bytes and only notes where each puzzle lies, so loading a large folder costs little more than
// reading it. Categories and the jukebox share a list by pointer; a change to a category makes a
// new list, so whoever holds the old one keeps the puzzles as they were.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PhraseList {
public:
    struct Span {
        std::size_t offset;
        std::size_t length;
    };

    PhraseList() = default;
    // `spans` lie within `buffer`.
    PhraseList(std::string buffer, std::vector<Span> spans);

    static std::shared_ptr<const PhraseList> FromStrings(const std::vector<std::string>& phrases);

    std::size_t Size() const { return spans_.size(); }
    std::string_view operator[](std::size_t index) const {
        return {buffer_.data() + spans_[index].offset, spans_[index].length};
    }
    std::vector<std::string> ToStrings() const;

private:
    std::string buffer_;
    std::vector<Span> spans_;
};
