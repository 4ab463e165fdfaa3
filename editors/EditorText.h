// Text at the border between the dialogs (Unicode) and the category files (Windows-1252 bytes).
#pragma once

#include <optional>
#include <string>

#include <QString>

class Prompter;
class QWidget;

namespace EditorText {

// Windows-1252 bytes of a category file as the player sees them.
QString ToDisplay(const std::string& ansi);

// The distinct characters of `text` that Windows-1252 has no byte for, in order of first
// appearance.
QString UnstorableCharacters(const QString& text);

// The bytes to store for a text the player typed. When a character has no Windows-1252 byte, the
// player is told which ones and the answer is nullopt: such text is never stored as "?".
std::optional<std::string> TakeTypedText(Prompter& prompter, QWidget* owner, const QString& typed);

} // namespace EditorText
