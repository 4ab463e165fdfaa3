/*
 * Decodes, encodes, counts and upper-cases UTF-8 text. Decode is strict and returns nothing for a
 * bad sequence. Next, Length and ToCodePoints turn each bad byte into U+FFFD and move one byte on.
 * ToUpper copies bad bytes through unchanged. Upper-casing covers ASCII, Latin-1 and a few
 * Windows-1252 letters.
 */
#include "Utf8.h"

#include <cstdint>
#include <cstring>

namespace Utf8 {

// REQUIRES pos < text.size(). pos moves past the character only on success and is left as it was
// on failure.
std::optional<char32_t> Decode(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t extra = 0;
    char32_t character = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, character = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, character = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, character = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    // The last continuation byte, at pos + extra, must lie inside the text.
    if (pos + extra >= text.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        // Example: C3 A9 gives 0x03 from the lead, then (0x03 << 6) | 0x29 = 0xE9, which is é.
        character = (character << 6) | (next & 0x3F);
    }
    // This check rejects overlong forms (C0 80 decodes to 0, below its minimum of 0x80), values
    // past U+10FFFF and UTF-16 surrogates.
    if (character < minimum || character > 0x10FFFF ||
        (character >= 0xD800 && character <= 0xDFFF)) {
        return std::nullopt;
    }
    pos += extra + 1;
    return character;
}

char32_t Next(std::string_view text, std::size_t& pos) {
    if (const auto character = Decode(text, pos)) {
        return *character;
    }
    ++pos;
    return U'\uFFFD';
}

// REQUIRES character <= 0x10FFFF. Larger values are not checked and would give a bad lead byte.
void Append(std::string& out, char32_t character) {
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        out += static_cast<char>(0xC0 | (character >> 6));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        out += static_cast<char>(0xE0 | (character >> 12));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (character >> 18));
        out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
}

std::string Of(char32_t character) {
    std::string out;
    Append(out, character);
    return out;
}

bool IsValid(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (!Decode(text, pos)) {
            return false;
        }
    }
    return true;
}

bool IsAscii(std::string_view text) {
    // Eight bytes at a time: whole category files are checked as they are read.
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        // memcpy reads the eight bytes without any need for alignment. The mask tests each byte's
        // top bit at once.
        std::memcpy(&word, text.data() + i, 8);
        if ((word & kHighBits) != 0) {
            return false;
        }
    }
    for (; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) {
            return false;
        }
    }
    return true;
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    // Each bad byte counts as one character, since Next replaces it with U+FFFD.
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        Next(text, pos);
    }
    return count;
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string characters;
    // Every code point takes at least one byte, so text.size() is an upper bound.
    characters.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        characters += Next(text, pos);
    }
    return characters;
}

std::string FromCodePoints(std::u32string_view characters) {
    std::string out;
    out.reserve(characters.size());
    for (const char32_t character : characters) {
        Append(out, character);
    }
    return out;
}

char32_t ToUpper(char32_t character) {
    if ((character >= U'a' && character <= U'z') ||
        (character >= 0xE0 && character <= 0xFE && character != 0xF7)) {
        return character - 0x20;
    }
    switch (character) {
    case U'\u0161': // š
        return U'\u0160';
    case U'\u0153': // œ
        return U'\u0152';
    case U'\u017E': // ž
        return U'\u017D';
    case U'\u00FF': // ÿ
        return U'\u0178';
    default:
        return character;
    }
}

std::string ToUpper(std::string_view text) {
    if (IsAscii(text)) {
        std::string out(text);
        for (char& c : out) {
            if (c >= 'a' && c <= 'z') {
                c = static_cast<char>(c - 'a' + 'A');
            }
        }
        return out;
    }
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const auto character = Decode(text, pos);
        if (!character) {
            // Decode left pos at the bad byte, so pos++ consumes exactly that one byte.
            out += text[pos++]; // kept as it is: a stray byte has no case
            continue;
        }
        if (const char32_t upper = ToUpper(*character); upper != *character) {
            Append(out, upper);
        } else {
            // An unchanged character keeps its own bytes, so the output matches the input apart
            // from the changed letters.
            out.append(text.substr(start, pos - start));
        }
    }
    return out;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    // Upper-casing keeps every character's length in bytes.
    return a.size() == b.size() && ToUpper(a) == ToUpper(b);
}

} // namespace Utf8
