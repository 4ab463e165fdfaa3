// Which characters are letters, for the board, the main window's letter buttons and the solve
// dialog's answers alike: "A".."Z" in either case, and the accented Latin letters, each standing
// for its base letter (É for E, ß for S, Æ for A, Œ for O), so that a German, French or Spanish
// puzzle hides them and the base letter's button or key finds them. A dotless i, a Greek or a
// Cyrillic letter is none: such characters are shown from the start.
#pragma once

#include <optional>

namespace LetterKey {

// The base letter, "A".."Z", that `character` stands for; nullopt for any other character.
constexpr std::optional<char32_t> BaseLetter(char32_t character) {
    if (character >= U'a' && character <= U'z') {
        return character - U'a' + U'A';
    }
    if (character >= U'A' && character <= U'Z') {
        return character;
    }
    // U+00C0..U+00FF, upper case and lower case alike; 0 where no letter stands (× and ÷), and
    // Ð, Þ, ð and þ, which have no base letter of A..Z.
    constexpr char32_t kLatin1[] =
        U"AAAAAAACEEEEIIII\0NOOOOO\0OUUUUY\0SAAAAAAACEEEEIIII\0NOOOOO\0OUUUUY\0Y";
    if (character >= 0xC0 && character <= 0xFF) {
        const char32_t base = kLatin1[character - 0xC0];
        return base != 0 ? std::optional<char32_t>(base) : std::nullopt;
    }
    switch (character) {
    case U'\u0160': // Š
    case U'\u0161': // š
        return U'S';
    case U'\u017D': // Ž
    case U'\u017E': // ž
        return U'Z';
    case U'\u0152': // Œ
    case U'\u0153': // œ
        return U'O';
    case U'\u0178': // Ÿ
        return U'Y';
    default:
        return std::nullopt;
    }
}

// The index of the letter `typed` stands for, 0 ("A") .. 25 ("Z"); nullopt for any other
// character. A typed é counts as E.
constexpr std::optional<int> IndexOf(char32_t typed) {
    const auto base = BaseLetter(typed);
    return base ? std::optional<int>(static_cast<int>(*base - U'A')) : std::nullopt;
}

} // namespace LetterKey
