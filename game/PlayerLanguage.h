// The rules' texts in the player's language: a PlayerText translated in its context, with its
// values (Windows-1252, like every text of the rules) filled in.
#pragma once

#include <QString>
#include <string>

#include "PlayerText.h"

QString InPlayerLanguage(const PlayerText& text);

// The same as Windows-1252 bytes, for texts the rules weave into longer ones (the narrator's);
// the English where a translation holds a character Windows-1252 lacks.
std::string InPlayerLanguageAnsi(const PlayerText& text);
