// Any bytes as one line of a text file: control bytes, DEL and '%' are written as %XX (upper-case
// hex), every other byte as it is. The records the game keeps for the player use it for names and
// puzzles, which may hold any byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace EscapedText {

std::string Escape(std::string_view bytes);
// nullopt for anything Escape could not have written: a raw control byte, a '%' not followed by
// two hex digits, or an escape of a byte that needs none.
std::optional<std::string> Unescape(std::string_view text);

} // namespace EscapedText
