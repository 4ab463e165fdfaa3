// Where the main window may go and how large it may grow, on the screens there are now. Sizes and
// positions are in the desktop's device-independent pixels at the size the game runs at.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace WindowPlacement {

// True when a window whose outer frame is `frame` could still be taken by its title bar: a
// stretch of its top edge at least as wide as a title bar's grip lies on one of the screens.
bool TitleBarOnAScreen(const QRect& frame, const QList<QRect>& screens);

// Where a window whose outer frame is `frame` goes so that all of it is on the screen that holds
// most of its title bar, moved no further than that needs; its top left stays on that screen when
// it is larger than the screen. `frame` itself when no screen holds any of its title bar.
QPoint KeptOnScreen(const QRect& frame, const QList<QRect>& screens);

// A position in the pixels of the game at `percentFrom` of its designed size, in those at
// `percentTo`: the settings keep the window's place at 100%, so that a new size, which changes
// what a pixel of the game is, puts it back in the same place on the screen.
QPoint AtSize(const QPoint& position, int percentFrom, int percentTo);

// True when the window, whose outer frame has `frame` at `percentNow` of its designed size, fits
// into `available` at `percentWanted`.
bool FitsAtSize(const QSize& frame, int percentNow, int percentWanted, const QSize& available);

// The factor for QT_SCALE_FACTOR that shows the game at `percent` of its designed size on top of
// `inherited`, the factor the desktop session already set (empty or unreadable: none).
QByteArray ScaleFactorSetting(int percent, const QByteArray& inherited);

} // namespace WindowPlacement
