// Windows-1252, the character set of the category files. Inside the program text is UTF-8; a
// category file's bytes become UTF-8 where the file is read and go back where it is written
// (Category), and an imported file or a file name written by an earlier version is read through
// here when it is not UTF-8. Nowhere else is text converted.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AnsiText {

// Windows-1252 bytes to UTF-8. The five bytes that Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the C1 control characters of the same number, so the conversion is
// total and FromUtf8 turns its result back into the same bytes.
std::string ToUtf8(std::string_view ansi);

// UTF-8 to Windows-1252 bytes; nullopt when a character has no Windows-1252 byte (or the input is
// not valid UTF-8). Never substitutes a "?".
std::optional<std::string> FromUtf8(std::string_view utf8);

// True when a category file can hold `character`.
bool CanHold(char32_t character);

// The distinct characters of the UTF-8 `utf8` that Windows-1252 has no byte for, each as UTF-8,
// in order of first appearance; empty when `utf8` is not UTF-8.
std::vector<std::string> UnstorableCharacters(std::string_view utf8);

// Bytes whose character set nothing records (a file name, a path, a name saved by an earlier
// version) as text: as they are when they are UTF-8, else read as Windows-1252, in which earlier
// versions wrote them.
std::string Decode(std::string_view bytes);

} // namespace AnsiText
