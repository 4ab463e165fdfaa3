// Which typed characters stand for letters, for the main window's letter buttons and the solve
// dialog's answers alike: only "a".."z" and "A".."Z", upper-cased as the 8-bit character set does
// it, so a dotless i is no I and an accented letter is none.
#pragma once

#include <optional>

namespace LetterKey {

// The letter's index, 0 ("A") .. 25 ("Z"); nullopt for any other character.
inline std::optional<int> IndexOf(char32_t typed) {
    if (typed >= U'a' && typed <= U'z') {
        return static_cast<int>(typed - U'a');
    }
    if (typed >= U'A' && typed <= U'Z') {
        return static_cast<int>(typed - U'A');
    }
    return std::nullopt;
}

} // namespace LetterKey
