/*
 * Builds one measurer per board font size, from the design pixel size down one pixel at a time to
 * the smallest readable size, largest first.
 */
#include "BoardFontSizes.h"

#include <cmath>

#include "WindowMetrics.h"

namespace {
constexpr double kSmallestPoints = 8;
}

BoardFontSizes::BoardFontSizes() {
    const QFont design = WindowMetrics::BoardFont();
    // 8 points at 96 per inch: 8 × 96 / 72 ≈ 10.67, which rounds to 11 pixels.
    const int smallest = static_cast<int>(std::lround(kSmallestPoints * 96.0 / 72.0));
    // The empty test keeps at least one size even when the design size is below the smallest.
    for (int pixels = design.pixelSize(); pixels >= smallest || measurers_.empty(); --pixels) {
        QFont font = design;
        font.setPixelSize(pixels);
        measurers_.push_back(std::make_unique<BoardMeasurer>(font));
    }
}

std::vector<QFont> BoardFontSizes::Fonts() const {
    std::vector<QFont> fonts;
    for (const auto& measurer : measurers_) {
        fonts.push_back(measurer->Font());
    }
    return fonts;
}
