// Text as the library hands it out: every puzzle and category name is a std::string of
// Windows-1252 bytes, exactly as they stand in the category files. Nothing in the library converts
// them; only code that shows text in a window or takes it from one converts, through these helpers,
// so that a file that is read and written back keeps every byte. File names are the bytes on disk
// (UTF-8, see NameOnDisk), and so are the paths in error texts.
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

// File names on disk are UTF-8. A category name's file name is its text in UTF-8.
std::string NameOnDisk(std::string_view ansi);
// The category name a file name on disk stands for: its UTF-8 read back into Windows-1252, or,
// when it is not UTF-8 or has a character Windows-1252 lacks, its bytes read as Windows-1252 (as
// files named under earlier versions are), so that no file is left out.
std::string NameFromDisk(std::string_view onDisk);

// A file name (or a text holding one) as the desktop shows it, in UTF-8: as it is when it is UTF-8,
// else its bytes read as Windows-1252, as files named by earlier versions are.
std::string ShownFileName(std::string_view onDisk);

// Upper case of one Windows-1252 byte (ASCII and the accented Latin letters); other bytes
// unchanged.
char ToUpper(char c);
std::string ToUpper(std::string_view ansi);

// Equality without regard to letter case, as category names are compared.
bool EqualNoCase(std::string_view a, std::string_view b);

// True when `text` is UTF-8 throughout (no overlong forms, surrogates or values past U+10FFFF).
bool IsUtf8(std::string_view text);

// The distinct characters of the UTF-8 `utf8` that Windows-1252 has no byte for, each as UTF-8,
// in order of first appearance; empty when `utf8` is not UTF-8.
std::vector<std::string> UnstorableCharacters(std::string_view utf8);

} // namespace AnsiText
