/*
 * Provides geometry helpers for the main window that never touch a widget. They check and correct
 * where a frame lies against the screen rectangles the caller passes, convert saved positions
 * between size percentages, check the fit before growing, and compose the QT_SCALE_FACTOR value.
 */
#include "WindowPlacement.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>

namespace {

// The least width of the top edge that must stay on a screen, and the height of the strip
// looked at: about the close box and some of the caption of a title bar.
constexpr int GripWidth = 64;
constexpr int GripHeight = 16;

} // namespace

namespace WindowPlacement {

bool TitleBarOnAScreen(const QRect& frame, const QList<QRect>& screens) {
    const QRect titleBar(frame.left(), frame.top(), frame.width(), GripHeight);
    for (const QRect& screen : screens) {
        const QRect shared = titleBar.intersected(screen);
        // A frame narrower than the grip needs only its own width on the screen. The strip's full
        // height must lie on it too, so a title bar cut by a screen's top or bottom edge does not
        // count.
        if (shared.width() >= std::min(GripWidth, frame.width()) && shared.height() >= GripHeight) {
            return true;
        }
    }
    return false;
}

QPoint KeptOnScreen(const QRect& frame, const QList<QRect>& screens) {
    const QRect titleBar(frame.left(), frame.top(), frame.width(), GripHeight);
    const QRect* best = nullptr;
    // Screens are ranked by the area of the title-bar strip they share. Because the test is
    // strict, a tie keeps the earlier screen, and a zero overlap never picks a screen.
    long long bestShared = 0;
    for (const QRect& screen : screens) {
        const QRect shared = titleBar.intersected(screen);
        const long long area = static_cast<long long>(shared.width()) * shared.height();
        if (area > bestShared) {
            best = &screen;
            bestShared = area;
        }
    }
    if (best == nullptr) {
        return frame.topLeft();
    }
    // The frame is clamped into the chosen screen, where right() + 1 is the first pixel past it.
    // For example, on a screen spanning 0..1919, a frame 800 wide at left 1500 gives min(1500,
    // 1120) = 1120. For a frame wider than the screen the max wins, so its left edge lands on the
    // screen's left.
    const int x = std::max(best->left(), std::min(frame.left(), best->right() + 1 - frame.width()));
    const int y = std::max(best->top(), std::min(frame.top(), best->bottom() + 1 - frame.height()));
    return QPoint(x, y);
}

QPoint AtSize(const QPoint& position, int percentFrom, int percentTo) {
    if (percentFrom <= 0 || percentTo <= 0) {
        return position;
    }
    const auto scaled = [&](int value) {
        // A pixel at a larger percent is larger, so the same place takes fewer of them. For
        // example, 300 at 100% becomes 200 at 150%, and lround rounds halves away from zero.
        return static_cast<int>(std::lround(static_cast<double>(value) * percentFrom / percentTo));
    };
    return QPoint(scaled(position.x()), scaled(position.y()));
}

bool FitsAtSize(const QSize& frame, int percentNow, int percentWanted, const QSize& available) {
    if (percentNow <= 0) {
        return false;
    }
    const auto grown = [&](int length) {
        // The long long keeps length × percent from overflowing int. Integer division truncates,
        // so a borderline size counts as fitting. For example, 800 at 100% wanted at 150% is 1200.
        return static_cast<long long>(length) * percentWanted / percentNow;
    };
    return grown(frame.width()) <= available.width() && grown(frame.height()) <= available.height();
}

QByteArray ScaleFactorSetting(int percent, const QByteArray& inherited) {
    bool ok = false;
    double factor = inherited.isEmpty() ? 1.0 : inherited.toDouble(&ok);
    // An empty inherited value leaves ok false, as does an unreadable one. Both cases, and a
    // non-positive factor, fall back to 1.0.
    if (!ok || factor <= 0) {
        factor = 1.0;
    }
    // For example, an inherited 2 at 150% gives "3". The 'g' format with six significant digits
    // drops trailing zeros.
    return QByteArray::number(factor * percent / 100.0, 'g', 6);
}

} // namespace WindowPlacement
