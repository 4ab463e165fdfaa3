// Contrast between two colours as the WCAG measures it, and the means to keep it. Where the program
// fixes one colour of a pair and the desktop's palette gives the other (a fixed black phrase on the
// window's background, a window-text figure on a fixed white picture), a dark or high-contrast
// palette can make the pair unreadable; these keep such a pair apart while leaving every pair that
// is already readable exactly as it is.
#pragma once

#include <QColor>
#include <QPalette>

#include "ColourTranslation.h"

namespace ColourContrast {

// The least ratios that keep text (4.5:1) and lines and shapes (3:1) readable, and the enhanced
// ratio (7:1) that the gallows picture keeps for everything drawn on it.
constexpr double Text = 4.5;
constexpr double Shape = 3.0;
constexpr double Enhanced = 7.0;

// The relative luminance of an opaque colour, 0 (black) to 1 (white).
double Luminance(const QColor& colour);

// From 1 (the same luminance) to 21 (black against white); the order of the two does not matter.
double Ratio(const QColor& a, const QColor& b);

// `colour` itself when it stands out from `ground` by at least `minimum`; otherwise the colour
// nearest to it, on its way to black or to white (whichever the ground lets reach further), that
// does. Its hue is kept as far as the ratio allows, so a red stays a red. Any ground can reach
// 4.5:1 with black or white, so every `minimum` up to that is met.
QColor Against(const QColor& colour, const QColor& ground, double minimum);

// Text in the design's `colour` on the desktop's `ground`: Against(colour, ground, minimum), unless
// the desktop's own `paletteText` stands out from the ground further; then that. On a dark palette
// the design's black, only just lightened to the least ratio, would stay dull beside the desktop's
// own bright text; on a light one black is the further and stays.
QColor TextAgainst(const QColor& colour, const QColor& ground, const QColor& paletteText,
                   double minimum);

// The colour value `fore` drawn on `ground`, both translated through `palette`. When exactly one
// of the two is a desktop colour reference, the program fixed the other, and the pair is kept
// `minimum` apart by Against; a pair left wholly to the desktop, or fixed wholly, is translated as
// it stands.
QColor Readable(ColourValue fore, ColourValue ground, const QPalette& palette, double minimum);

} // namespace ColourContrast
