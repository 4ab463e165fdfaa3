#include "WindowPlacement.h"

#include <QByteArray>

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
        if (shared.width() >= std::min(GripWidth, frame.width()) && shared.height() >= GripHeight) {
            return true;
        }
    }
    return false;
}

bool FitsAtSize(const QSize& frame, int percentNow, int percentWanted, const QSize& available) {
    if (percentNow <= 0) {
        return false;
    }
    const auto grown = [&](int length) {
        return static_cast<long long>(length) * percentWanted / percentNow;
    };
    return grown(frame.width()) <= available.width() && grown(frame.height()) <= available.height();
}

QByteArray ScaleFactorSetting(int percent, const QByteArray& inherited) {
    bool ok = false;
    double factor = inherited.isEmpty() ? 1.0 : inherited.toDouble(&ok);
    if (!ok || factor <= 0) {
        factor = 1.0;
    }
    return QByteArray::number(factor * percent / 100.0, 'g', 6);
}

} // namespace WindowPlacement
