/*
 * Measures with the font's own metrics, which are built once from the stored font.
 */
#include "BoardMeasurer.h"

#include "WindowMetrics.h"

BoardMeasurer::BoardMeasurer(const QFont& font) : font_(font), metrics_(font) {}

double BoardMeasurer::TextWidth(std::string_view text) const {
    return metrics_.horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// One line's height, whatever the text.
double BoardMeasurer::TextHeight(std::string_view) const {
    return metrics_.height();
}
