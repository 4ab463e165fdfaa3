// What a puzzle may be, wherever one comes from (the puzzle editor, an imported text file): its
// words are the pieces between single spaces, and none may be longer than the board can show in
// one piece.
#pragma once

#include <cstddef>
#include <string_view>

namespace PuzzleRule {

// The longest word, in characters.
constexpr std::size_t kMaxWordLength = 20;

// True when no word (the pieces between single spaces; a hyphen or an apostrophe belongs to the
// word) is longer than kMaxWordLength. Two spaces in a row make an empty word, which is allowed.
bool WordsFit(std::string_view puzzle);

} // namespace PuzzleRule
