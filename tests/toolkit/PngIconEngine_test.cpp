// The lazily decoded icon: known by its size from the file's header, decoded at the first draw.
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "PngIconEngine.h"
#include "ResourcePicture.h"

namespace {

// Fills a picture of the given size with one colour and saves it as PNG under the test folder,
// creating the folder first. The name has no extension, so the format is passed to save.
QString WritePng(const QString& name, const QSize& size) {
    const QString folder = QStringLiteral(GALLOWBY_TEST_TMP "/icons");
    QDir().mkpath(folder);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 40));
    const QString path = folder + QLatin1Char('/') + name;
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

// availableSizes comes from the PNG header alone, so Decoded() stays false until the first pixmap
// is asked for. That pixmap is a scaled-down copy, and a 128 request returns the 64 × 64 picture
// without enlarging it.
TEST(PngIconEngine, KnowsItsSizeWithoutDecodingAndDecodesAtTheFirstDraw) {
    auto* engine = new PngIconEngine(WritePng(QStringLiteral("square"), QSize(64, 64)));
    const QIcon icon(engine); // the icon owns the engine
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(64, 64)});
    EXPECT_FALSE(engine->Decoded());

    const QPixmap small = icon.pixmap(QSize(32, 32));
    EXPECT_TRUE(engine->Decoded());
    EXPECT_EQ(small.size(), QSize(32, 32)) << "scaled down to fit";
    EXPECT_EQ(small.toImage().pixelColor(16, 16), QColor(200, 40, 40));
    EXPECT_EQ(icon.pixmap(QSize(128, 128)).size(), QSize(64, 64)) << "never scaled up";
}

// Fitted into 40 × 40, the 40 × 20 picture keeps its shape and is centred on rows 10 to 29, so
// rows 5 and 35 stay white.
TEST(PngIconEngine, PaintsCentredInTheRectangleKeepingItsShape) {
    const QIcon icon(new PngIconEngine(WritePng(QStringLiteral("wide"), QSize(40, 20))));
    QImage canvas(40, 40, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        icon.paint(&painter, QRect(0, 0, 40, 40));
    }
    EXPECT_EQ(canvas.pixelColor(20, 5), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(20, 20), QColor(200, 40, 40));
    EXPECT_EQ(canvas.pixelColor(20, 35), QColor(Qt::white));
}

// Only the file a request needs is decoded. 64 at ratio 1 takes the 64 file, and 32 at ratio 3
// needs 96 device pixels, so it takes the 96 file. 48 scales the 64 down, and 200 gets the largest
// without enlarging it, so the 32 file is never decoded.
TEST(PngIconEngine, DecodesOnlyThePictureThatServesTheSizeAskedFor) {
    auto* engine = new PngIconEngine(QStringList{WritePng(QStringLiteral("s32"), QSize(32, 32)),
                                                 WritePng(QStringLiteral("s96"), QSize(96, 96)),
                                                 WritePng(QStringLiteral("s64"), QSize(64, 64))});
    const QIcon icon(engine);
    EXPECT_EQ(icon.pixmap(QSize(64, 64), 1.0).size(), QSize(64, 64));
    EXPECT_EQ(engine->DecodedSizes(), QList<QSize>{QSize(64, 64)});
    const QPixmap sharp = icon.pixmap(QSize(32, 32), 3.0);
    EXPECT_EQ(sharp.size(), QSize(96, 96)) << "a 32 icon on a 3x screen uses the 96 picture";
    EXPECT_EQ(engine->DecodedSizes(), (QList<QSize>{QSize(96, 96), QSize(64, 64)}));
    EXPECT_EQ(icon.pixmap(QSize(48, 48), 1.0).size(), QSize(48, 48)) << "the 64 scaled down";
    EXPECT_EQ(icon.pixmap(QSize(200, 200), 1.0).size(), QSize(96, 96)) << "the largest";
    EXPECT_FALSE(engine->DecodedSizes().contains(QSize(32, 32)));
}

// ScaleFor rounds a ratio up to a whole scale from 1 to 3: 1.25 gives 2, 2.5 gives 3, 4.0 is held
// at 3 and 0.5 is raised to 1.
TEST(ResourcePicture, AScreenBetweenTwoScalesTakesTheFinerOne) {
    const std::pair<qreal, int> cases[] = {{1.0, 1}, {1.25, 2}, {1.5, 2}, {2.0, 2},
                                           {2.5, 3}, {3.0, 3},  {4.0, 3}, {0.5, 1}};
    for (const auto& [ratio, scale] : cases) {
        EXPECT_EQ(ResourcePicture::ScaleFor(ratio), scale) << ratio;
    }
}

// With no @3x file, scale 3 falls back to @2x and reports 2. PngPixmap at ratio 1.5 picks scale 2,
// so it returns the 20 × 20 file with ratio 2, which lays out as 10 × 10.
TEST(ResourcePicture, AMissingScaleFallsBackToTheNextOneBelow) {
    const QString base = WritePng(QStringLiteral("pic"), QSize(10, 10));
    WritePng(QStringLiteral("pic@2x"), QSize(20, 20));
    EXPECT_EQ(ResourcePicture::AtScale(base, 3).path, base + QStringLiteral("@2x"));
    EXPECT_EQ(ResourcePicture::AtScale(base, 3).scale, 2);
    EXPECT_EQ(ResourcePicture::AtScale(base, 1).path, base);
    const QPixmap picture = ResourcePicture::PngPixmap(base, 1.5);
    EXPECT_EQ(picture.size(), QSize(20, 20));
    EXPECT_EQ(picture.devicePixelRatio(), 2.0) << "drawn at its 1x size";
}

TEST(PngIconEngine, AMissingPictureIsANullIcon) {
    const QIcon icon(new PngIconEngine(QStringLiteral(GALLOWBY_TEST_TMP "/icons/missing")));
    EXPECT_TRUE(icon.isNull());
    EXPECT_TRUE(icon.pixmap(QSize(16, 16)).isNull());
}

} // namespace
