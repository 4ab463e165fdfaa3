// The lazily decoded icon: known by its size from the file's header, decoded at the first draw.
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "PngIconEngine.h"

namespace {

QString WritePng(const QString& name, const QSize& size) {
    const QString folder = QStringLiteral(GALLOWBY_TEST_TMP "/icons");
    QDir().mkpath(folder);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 40));
    const QString path = folder + QLatin1Char('/') + name;
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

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

TEST(PngIconEngine, AMissingPictureIsANullIcon) {
    const QIcon icon(new PngIconEngine(QStringLiteral(GALLOWBY_TEST_TMP "/icons/missing")));
    EXPECT_TRUE(icon.isNull());
    EXPECT_TRUE(icon.pixmap(QSize(16, 16)).isNull());
}

} // namespace
