// Turns colour values (ColourValue.h) into the QColor a painter draws with, and back.
#pragma once

#include <QColor>
#include <QPalette>

#include "ColourValue.h"

// The concrete colour of a colour value; a reference takes its colour from `palette`. A desktop
// colour number that names no colour gives black, so that drawing still goes on.
QColor TranslateColour(ColourValue colour, const QPalette& palette);

// The colour value (0x00BBGGRR) of a concrete colour.
ColourValue ColourValueOf(const QColor& colour);
