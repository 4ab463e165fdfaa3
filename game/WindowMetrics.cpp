/*
 * Builds platform fonts from point sizes, converted to whole pixels at 96 dpi.
 */
#include "WindowMetrics.h"

#include <cmath>

#include "InstalledFonts.h"

namespace WindowMetrics {

QFont Font(const QString& family, double points, bool bold, bool italic) {
    QFont font(InstalledFonts::Family(family));
    // For example, 15.75 points × 96 / 72 gives 21 pixels, and 8.25 points gives 11.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont BoardFont() {
    return Font(QStringLiteral("Times New Roman"), 15.75, false, true);
}

} // namespace WindowMetrics
