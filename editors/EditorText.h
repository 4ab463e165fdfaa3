// The library's text (UTF-8) in the dialogs, and what a category file cannot hold.
#pragma once

#include <optional>
#include <string>

#include <QString>

#include "Category.h"

class Prompter;
class QWidget;

namespace EditorText {

// A puzzle or a name of the library as a QString.
QString ToDisplay(const std::string& utf8);

// A category's name as the player reads it.
QString ShownName(const Category& category);

// What a category's row in the dialogs shows after its name when its file could not be read
// (" (cannot be read)"), so that it is not taken for an empty category; else "".
QString UnreadableMark(const Category& category);

// Why a category's save failed, in the player's language: the file and why, or the characters
// its file cannot hold.
QString SaveFailureText(const Category::SaveFailure& failure);

// The distinct characters of `text` that Windows-1252 has no byte for, in order of first
// appearance.
QString UnstorableCharacters(const QString& text);

// A text the player typed, to store. When a character has no Windows-1252 byte, so that a
// category file could not hold it, the player is told which ones and the answer is nullopt: such
// text is never stored as "?".
std::optional<std::string> TakeTypedText(Prompter& prompter, QWidget* owner, const QString& typed);

} // namespace EditorText
