// Text inside the program is Unicode: in the Qt-free folders a std::string of UTF-8. These are the
// few operations the library and the rules need on it, character by character, without a locale:
// reading and writing one character, counting characters, and the letter case that category names
// and puzzles are compared in.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Utf8 {

// The character that starts at `pos`, advancing `pos` past it; nullopt (and `pos` unchanged) for
// a byte that starts no well-formed character: a stray or cut-off byte, an overlong form, a
// surrogate or a value past U+10FFFF.
// REQUIRES: pos < text.size().
std::optional<char32_t> Decode(std::string_view text, std::size_t& pos);

// The character at `pos`, advancing `pos` past it; a byte that starts no well-formed character is
// read as U+FFFD and skipped alone, so that every text can be walked.
char32_t Next(std::string_view text, std::size_t& pos);

void Append(std::string& out, char32_t character);
std::string Of(char32_t character);

// True when `text` is well-formed UTF-8 throughout.
bool IsValid(std::string_view text);

// True when every byte is below 0x80, where bytes and characters are the same.
bool IsAscii(std::string_view text);

// The number of characters (as Next counts them).
std::size_t Length(std::string_view text);

std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view characters);

// Upper case as the category files have always counted it: a..z, the accented Latin letters of
// U+00E0..U+00FE (not U+00F7), š œ ž and ÿ. Every other character, ß among them, stays.
char32_t ToUpper(char32_t character);
std::string ToUpper(std::string_view text);

// Equality without regard to letter case (ToUpper), as category names and puzzles are compared.
bool EqualNoCase(std::string_view a, std::string_view b);

} // namespace Utf8
