/*
 * Converts between Windows-1252 bytes and UTF-8 through one 32-entry table for the bytes
 * 0x80..0x9F; every other byte is its own code point. ToUtf8 and FromUtf8 return all-ASCII input
 * unchanged, CanHold and UnstorableCharacters use the same reverse lookup, and Decode chooses
 * UTF-8 or Windows-1252 by whether the bytes are valid UTF-8.
 */
#include "AnsiText.h"

#include <algorithm>
#include <array>

#include "Utf8.h"

namespace {

// Code points of the bytes 0x80..0x9F; the five undefined bytes stand for the C1 control of the
// same number so that every byte has a character and back.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

std::optional<unsigned char> ByteOf(char32_t cp) {
    // Bytes 0xA0..0xFF are their own code points, so only 0x80..0x9F need the table search; e.g.
    // U+20AC is found at index 0 and gives byte 0x80.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<unsigned char>(cp);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

} // namespace

namespace AnsiText {

std::string ToUtf8(std::string_view ansi) {
    if (Utf8::IsAscii(ansi)) {
        return std::string(ansi);
    }
    std::string out;
    // Each high byte grows to two or three UTF-8 bytes; the reserve adds an eighth, and the string
    // grows past it when more bytes are high.
    out.reserve(ansi.size() + ansi.size() / 8);
    for (const char c : ansi) {
        Utf8::Append(out, CodePointOf(static_cast<unsigned char>(c)));
    }
    return out;
}

std::optional<std::string> FromUtf8(std::string_view utf8) {
    if (Utf8::IsAscii(utf8)) {
        return std::string(utf8);
    }
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto cp = Utf8::Decode(utf8, pos);
        if (!cp) {
            // One invalid sequence or one character without a byte fails the whole conversion, so
            // no partial text is returned.
            return std::nullopt;
        }
        const auto byte = ByteOf(*cp);
        if (!byte) {
            return std::nullopt;
        }
        out += static_cast<char>(*byte);
    }
    return out;
}

bool CanHold(char32_t character) {
    return ByteOf(character).has_value();
}

std::vector<std::string> UnstorableCharacters(std::string_view utf8) {
    std::vector<std::string> found;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const auto cp = Utf8::Decode(utf8, pos);
        if (!cp) {
            // Invalid UTF-8 anywhere discards the characters already found and returns an empty
            // list.
            return {};
        }
        std::string character(utf8.substr(start, pos - start));
        if (!ByteOf(*cp) && std::find(found.begin(), found.end(), character) == found.end()) {
            found.push_back(std::move(character));
        }
    }
    return found;
}

std::string Decode(std::string_view bytes) {
    return Utf8::IsValid(bytes) ? std::string(bytes) : ToUtf8(bytes);
}

} // namespace AnsiText
