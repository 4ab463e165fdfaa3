// Text at the border between the dialogs (Unicode) and the category files (Windows-1252 bytes).
#pragma once

#include <optional>
#include <string>

#include <QString>

class Category;
class Prompter;
class QWidget;

namespace EditorText {

// Windows-1252 bytes of a category file as the player sees them.
QString ToDisplay(const std::string& ansi);

// A category's name as the desktop shows its file's name: 日本.pz as 日本 (Category::ShownName).
QString ShownName(const Category& category);

// What a category's row in the dialogs shows after its name when its file could not be read
// (" (cannot be read)"), so that it is not taken for an empty category; else "".
QString UnreadableMark(const Category& category);

// A text of the system (a file path, an error text): UTF-8, or Windows-1252 where it is not valid
// UTF-8 (a file name from an earlier version, a category name in a collection error).
QString FromSystemText(const std::string& text);

// The distinct characters of `text` that Windows-1252 has no byte for, in order of first
// appearance.
QString UnstorableCharacters(const QString& text);

// The bytes to store for a text the player typed. When a character has no Windows-1252 byte, the
// player is told which ones and the answer is nullopt: such text is never stored as "?".
std::optional<std::string> TakeTypedText(Prompter& prompter, QWidget* owner, const QString& typed);

} // namespace EditorText
