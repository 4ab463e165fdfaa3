/*
 * Checks each space-separated word of a puzzle against the length limit in characters.
 */
#include "PuzzleRule.h"

#include "Utf8.h"

namespace PuzzleRule {

bool WordsFit(std::string_view puzzle) {
    std::size_t wordStart = 0;
    while (true) {
        const std::size_t space = puzzle.find(' ', wordStart);
        const std::size_t wordEnd = space == std::string_view::npos ? puzzle.size() : space;
        // A word of no more bytes than the limit cannot have more characters, so only longer ones
        // are counted.
        if (wordEnd - wordStart > kMaxWordLength &&
            Utf8::Length(puzzle.substr(wordStart, wordEnd - wordStart)) > kMaxWordLength) {
            return false;
        }
        if (space == std::string_view::npos) {
            return true;
        }
        wordStart = space + 1;
    }
}

} // namespace PuzzleRule
