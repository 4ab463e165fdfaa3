// The windows' fonts are given in points; these turn them into the fonts of this platform (their
// positions, in twips, are Twips.h's). Font sizes are set in pixels (at 96 dpi) so the board is
// laid out with the same metrics on every screen; Qt scales the whole window on high-density
// screens.
#pragma once

#include <QFont>
#include <QString>

namespace WindowMetrics {

// `points` at 96 dpi, rounded to whole pixels, in the installed family that stands for `family`
// (InstalledFonts::Family).
QFont Font(const QString& family, double points, bool bold = false, bool italic = false);

// "Times New Roman" 15.75 italic: the main window's font, which the phrase board uses too.
QFont BoardFont();

// The pixels kept clear between a phrase board's last cell and the control beside or below it, in
// the main window and the solve dialog alike.
constexpr int kCellGap = 2;

} // namespace WindowMetrics
