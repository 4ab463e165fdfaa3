// The windows are laid out in twips, 1/1440 inch: 15 to the pixel at 96 pixels per inch. Qt scales
// the whole window on high-density screens, so a layout in these pixels stays true there too.
#pragma once

#include <QRect>

namespace Twips {

constexpr int PerPixel = 15;

// The nearest whole pixel; a half (which whole twips never give, 15 being odd) goes to the even
// neighbour.
constexpr int ToPixels(int twips) {
    int pixels = twips / PerPixel;
    int rest = twips % PerPixel;
    if (rest < 0) {
        pixels -= 1;
        rest += PerPixel;
    }
    const bool roundsUp = 2 * rest > PerPixel || (2 * rest == PerPixel && pixels % 2 != 0);
    return roundsUp ? pixels + 1 : pixels;
}

// For drawing that keeps fractions of a pixel (antialiased lines and shapes).
constexpr double ToExactPixels(double twips) {
    return twips / PerPixel;
}

inline QRect ToRect(int left, int top, int width, int height) {
    return QRect(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
}

} // namespace Twips
