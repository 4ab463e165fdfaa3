#include "ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace ColourContrast {

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// `colour` moved the fraction `t` of the way to `end`, in whole 8-bit steps.
QColor Toward(const QColor& colour, const QColor& end, double t) {
    auto channel = [t](int from, int to) {
        return static_cast<int>(std::lround(from + (to - from) * t));
    };
    return QColor(channel(colour.red(), end.red()), channel(colour.green(), end.green()),
                  channel(colour.blue(), end.blue()));
}

} // namespace

double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

double Ratio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TextAgainst(const QColor& colour, const QColor& ground, const QColor& paletteText,
                   double minimum) {
    const QColor adjusted = Against(colour, ground, minimum);
    const QColor own = paletteText.toRgb();
    return Ratio(own, ground) > Ratio(adjusted, ground) ? own : adjusted;
}

QColor Against(const QColor& colour, const QColor& ground, double minimum) {
    const QColor opaque = colour.toRgb();
    if (Ratio(opaque, ground) >= minimum) {
        return opaque;
    }
    const QColor end =
        Ratio(Qt::white, ground) > Ratio(Qt::black, ground) ? QColor(Qt::white) : QColor(Qt::black);
    // On the way the ratio may first fall, while the colour passes the ground's luminance, and
    // then rises to the end's; it starts below the minimum, so it crosses the minimum once and the
    // least step that is enough is found by halving.
    double low = 0.0;
    double high = 1.0;
    for (int step = 0; step < 12; ++step) {
        const double middle = (low + high) / 2;
        (Ratio(Toward(opaque, end, middle), ground) >= minimum ? high : low) = middle;
    }
    return Toward(opaque, end, high);
}

QColor Readable(ColourValue fore, ColourValue ground, const QPalette& palette, double minimum) {
    const QColor colour = TranslateColour(fore, palette);
    if (Colours::IsSystem(fore) == Colours::IsSystem(ground)) {
        return colour;
    }
    return Against(colour, TranslateColour(ground, palette), minimum);
}

} // namespace ColourContrast
