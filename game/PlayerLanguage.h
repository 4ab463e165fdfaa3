// The rules' texts in the player's language: a PlayerText translated in its context, with its
// values filled in.
#pragma once

#include <QString>
#include <string>

#include "PlayerText.h"

QString InPlayerLanguage(const PlayerText& text);

// The same in UTF-8, for texts the rules weave into longer ones (the narrator's).
std::string InPlayerLanguageUtf8(const PlayerText& text);
