#include "BoardMeasurer.h"

#include "WindowMetrics.h"

BoardMeasurer::BoardMeasurer(const QFont& font) : font_(font), metrics_(font) {}

double BoardMeasurer::TextWidth(std::string_view text) const {
    return metrics_.horizontalAdvance(WindowMetrics::FromAnsi(std::string(text)));
}

double BoardMeasurer::TextHeight(std::string_view) const {
    return metrics_.height();
}
