// The pictures on a high-density screen: the main window draws the gallows and the win clip from
// the version made for the screen's pixel ratio (2x for 1.5 and 2, 3x for 3), never a 1x picture
// blown up, and at their designed logical size. These tests run at the ratio the process has; the
// test list runs them again at QT_SCALE_FACTOR 1.5, 2 and 3.
#include <QMovie>

#include "AnimationClip.h"
#include "ClipWindow.h"
#include "GallowsPicture.h"
#include "ResourcePicture.h"
#include "window_test_support.h"

using namespace windowtest;

namespace {

int ScreenScale() {
    return ResourcePicture::ScaleFor(qApp->devicePixelRatio());
}

TEST(HighDensity, TheGallowsIsDrawnFromThePictureOfTheScreensScale) {
    auto game = OnePuzzle("high-density-gallows", "Abc");
    game->ShowActive();
    MainWindow& w = *game->window;
    const qreal ratio = w.devicePixelRatioF();
    const QImage shot = w.grab().toImage();
    ASSERT_EQ(shot.devicePixelRatio(), ratio);

    const int scale = ScreenScale();
    const QString path = scale == 1 ? QStringLiteral(":/BITMAP/GALLOWS")
                                    : QStringLiteral(":/BITMAP/GALLOWS@%1x").arg(scale);
    const QImage expected = ResourcePicture::Png(path);
    ASSERT_EQ(expected.size(), QSize(280, 289) * scale);
    const QImage drawn =
        expected.scaled(QSize(280, 289) * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // A patch of the post and the foot brace, away from the figure and the frame.
    const QPoint origin =
        Named<GallowsPicture>(w, "Picture1")->ClientArea()->mapTo(&w, QPoint(0, 0));
    int differing = 0;
    int measured = 0;
    for (int y = 200; y < 240; ++y) {
        for (int x = 236; x < 262; ++x) {
            const QPoint device = QPointF(QPointF(x, y) * ratio).toPoint();
            const QRgb want = drawn.pixel(device);
            const QRgb got = shot.pixel((QPointF(origin) * ratio).toPoint() + device);
            differing +=
                std::abs(qRed(want) - qRed(got)) + std::abs(qGreen(want) - qGreen(got)) > 24 ? 1
                                                                                             : 0;
            ++measured;
        }
    }
    EXPECT_LT(differing, measured / 50) << "at device pixel ratio " << ratio;
}

TEST(HighDensity, TheWinClipKeepsItsSizeAndPlaysTheFramesOfTheScreensScale) {
    auto game = OnePuzzle("high-density-win", "Ab");
    game->ShowActive();
    game->Type("ab");
    auto* window = static_cast<ClipWindow*>(WinClip(*game->window));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->FrameScale(), ScreenScale());
    EXPECT_EQ(window->size(), QSize(250, 232)) << "the clip's logical size at every scale";
    ASSERT_NE(window->movie(), nullptr);
    EXPECT_EQ(window->movie()->currentImage().size(), QSize(250, 232) * ScreenScale());
}

} // namespace
