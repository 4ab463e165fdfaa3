// The windows are designed in twips and points; these turn them into the pixels and fonts of this
// platform. Font sizes are set in pixels (at 96 dpi) so the board is laid out with the same metrics
// on every screen; Qt scales the whole window on high-density screens.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

namespace WindowMetrics {

constexpr int TwipsPerPixel = 15;

constexpr int Px(int twips) {
    return twips / TwipsPerPixel;
}
inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

// `points` at 96 dpi, rounded to whole pixels.
QFont Font(const QString& family, double points, bool bold = false, bool italic = false);

// "Times New Roman" 15.75 italic: the main window's font, which the phrase board uses too.
QFont BoardFont();

// Windows-1252 bytes as a QString, and back (nullopt-free: unmappable characters are dropped by the
// caller's own checks).
QString FromAnsi(const std::string& ansi);

} // namespace WindowMetrics
