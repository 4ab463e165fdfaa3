// The rules' texts in the player's language: a PlayerText translated in its context, with its
// values (Windows-1252, like every text of the rules) filled in.
#pragma once

#include <QString>

#include "PlayerText.h"

QString InPlayerLanguage(const PlayerText& text);
