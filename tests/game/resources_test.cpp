// The program's compiled-in resources and the win clip beside it in the data folder: every path the
// game asks for is there, and each file has the format, size and shape that the windows and the
// sound player rely on.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <algorithm>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "ProgramFiles.h"
#include "ResourcePicture.h"

namespace {

QByteArray readResource(const char* path) {
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// The win clip in the data folder, at `scale` ("" for 1x, "@2x", "@3x").
QString WinClipFile(const char* scale = "") {
    return QFile::decodeName(ProgramFiles::ClipsFolder().c_str()) + QStringLiteral("/102") +
           QLatin1String(scale) + QStringLiteral(".gif");
}

TEST(Resources, EveryPathTheGameAsksForIsCompiledIn) {
    for (const char* path : {":/WAVE/103", ":/WAVE/104", ":/WAVE/105", ":/BITMAP/GALLOWS",
                             ":/BITMAP/GALLOWS_CUTOUT", ":/BITMAP/ARROW", ":/ICON/APP32"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(readResource(path).isEmpty());
    }
}

TEST(Resources, TheWinClipIsAFileBesideTheProgramNotCompiledIn) {
    for (const char* scale : {"", "@2x", "@3x"}) {
        SCOPED_TRACE(scale);
        EXPECT_TRUE(QFile::exists(WinClipFile(scale)));
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/AVI/102")))
        << "compiled in, the clip is mapped with the program at every start";
}

TEST(Resources, TheWindowIconHandedToTheWindowSystemStaysSmall) {
    // Every size the icon has goes, decoded, into a property of each window.
    const QList<QSize> sizes = ResourcePicture::ProgramIcon().availableSizes();
    ASSERT_FALSE(sizes.isEmpty());
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    for (const QSize& size : sizes) {
        EXPECT_LE(size.width(), 96) << "a large icon is the icon theme's to give";
    }
}

// ---- Waves ------------------------------------------------------------------------------------

uint32_t le32(const QByteArray& b, qsizetype at) {
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
           static_cast<uint8_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t le16(const QByteArray& b, qsizetype at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1])
                                                                   << 8);
}

struct WaveInfo {
    uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0, byteRate = 0;
    QByteArray data;
};

// Walks the RIFF chunks as a player does, so a wrong chunk size or a missing chunk shows up.
std::optional<WaveInfo> parseWave(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE" ||
        le32(bytes, 4) != static_cast<uint32_t>(bytes.size() - 8)) {
        return std::nullopt;
    }
    WaveInfo info;
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const uint32_t size = le32(bytes, at + 4);
        if (at + 8 + static_cast<qsizetype>(size) > bytes.size()) {
            return std::nullopt;
        }
        if (id == "fmt " && size >= 16) {
            info.format = le16(bytes, at + 8);
            info.channels = le16(bytes, at + 10);
            info.rate = le32(bytes, at + 12);
            info.byteRate = le32(bytes, at + 16);
            info.blockAlign = le16(bytes, at + 20);
            info.bits = le16(bytes, at + 22);
            haveFormat = true;
        } else if (id == "data") {
            info.data = bytes.mid(at + 8, size);
            return haveFormat ? std::optional(info) : std::nullopt;
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

struct WaveCase {
    const char* path;
    int dataBytes;
};

// Names the case in test names and failure messages instead of dumping its bytes.
void PrintTo(const WaveCase& c, std::ostream* out) {
    *out << c.path;
}

class WaveResource : public testing::TestWithParam<WaveCase> {};

TEST_P(WaveResource, IsPcm44100Mono16WithItsDataSize) {
    const std::optional<WaveInfo> wave = parseWave(readResource(GetParam().path));
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->format, 1); // PCM
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->rate, 44100u);
    EXPECT_EQ(wave->bits, 16);
    EXPECT_EQ(wave->blockAlign, 2);
    EXPECT_EQ(wave->byteRate, 88200u);
    EXPECT_EQ(wave->data.size(), GetParam().dataBytes);
}

// A sound that starts or stops away from silence clicks in the speaker.
TEST_P(WaveResource, StartsAndEndsInSilenceAndIsNotSilentBetween) {
    const std::optional<WaveInfo> wave = parseWave(readResource(GetParam().path));
    ASSERT_TRUE(wave.has_value());
    const QByteArray& d = wave->data;
    ASSERT_GE(d.size(), 4);
    const auto sample = [&](qsizetype i) { return static_cast<int16_t>(le16(d, 2 * i)); };
    const qsizetype n = d.size() / 2;
    EXPECT_LE(std::abs(sample(0)), 64);
    EXPECT_LE(std::abs(sample(n - 1)), 64);
    int peak = 0;
    for (qsizetype i = 0; i < n; ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(sample(i))));
    }
    EXPECT_GT(peak, 4000);
    EXPECT_LT(peak, 32767); // never clipped
}

INSTANTIATE_TEST_SUITE_P(Sounds, WaveResource,
                         testing::Values(WaveCase{":/WAVE/103", 11400},
                                         WaveCase{":/WAVE/104", 2700},
                                         WaveCase{":/WAVE/105", 22200}));

// ---- Win clip ----------------------------------------------------------------------------------

TEST(WinClip, HasTwelveFramesOf250By232AtSixASecondLoopingForEver) {
    QImageReader reader(WinClipFile());
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    EXPECT_EQ(reader.format(), "gif");
    EXPECT_EQ(reader.imageCount(), 12);
    EXPECT_EQ(reader.loopCount(), -1);
    int frames = 0, totalDelay = 0;
    while (reader.canRead()) {
        const QImage frame = reader.read();
        ASSERT_FALSE(frame.isNull()) << "frame " << frames;
        EXPECT_EQ(frame.size(), QSize(250, 232)) << "frame " << frames;
        const int delay = reader.nextImageDelay();
        EXPECT_GE(delay, 160) << "frame " << frames;
        EXPECT_LE(delay, 170) << "frame " << frames;
        totalDelay += delay;
        ++frames;
    }
    EXPECT_EQ(frames, 12);
    EXPECT_EQ(totalDelay, 2000); // 12 frames at 6 a second
}

TEST(WinClip, PlaysInAMovieAndItsFramesDiffer) {
    QMovie movie(WinClipFile());
    ASSERT_TRUE(movie.isValid());
    EXPECT_EQ(movie.frameCount(), 12);
    ASSERT_TRUE(movie.jumpToFrame(0));
    const QImage first = movie.currentImage();
    for (int frame = 1; frame <= 3; ++frame) {
        ASSERT_TRUE(movie.jumpToNextFrame()) << "frame " << frame;
    }
    EXPECT_EQ(movie.currentImage().size(), QSize(250, 232));
    EXPECT_NE(movie.currentImage(), first);
}

// ---- Pictures ----------------------------------------------------------------------------------

bool allWhite(const QImage& img, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (img.pixelColor(x, y) != QColor(Qt::white)) {
                return false;
            }
        }
    }
    return true;
}

bool isWhite(const QImage& img, int x, int y) {
    return img.pixelColor(x, y) == QColor(Qt::white);
}

TEST(GallowsPicture, Is280By289) {
    const QImage gallows(QStringLiteral(":/BITMAP/GALLOWS"));
    ASSERT_FALSE(gallows.isNull());
    EXPECT_EQ(gallows.size(), QSize(280, 289));
}

// The game draws its own rope line at x 108 from y 20 to 68 and the figure below it; the
// notices "Game Over" and "Press F2 for a new game" go under the figure. The picture must hang
// its rope on that line from the beam to the head's top and leave the rest of that ground white.
TEST(GallowsPicture, FitsTheFigureAndTheNoticesThatTheGameDrawsOverIt) {
    const QImage gallows(QStringLiteral(":/BITMAP/GALLOWS"));
    ASSERT_EQ(gallows.size(), QSize(280, 289));
    for (int y = 4; y <= 66; ++y) { // beam, lashing and rope down to the head's top
        EXPECT_FALSE(isWhite(gallows, 108, y)) << "y " << y;
    }
    EXPECT_FALSE(isWhite(gallows, 0, 12)) << "the beam reaches the left edge";
    EXPECT_TRUE(allWhite(gallows, QRect(QPoint(84, 70), QPoint(132, 184)))) << "figure";
    EXPECT_TRUE(allWhite(gallows, QRect(24, 212, 161, 49))) << "notices";
    EXPECT_TRUE(allWhite(gallows, QRect(0, 30, 60, 259))) << "left side below the beam";
    EXPECT_FALSE(isWhite(gallows, 249, 150)) << "the post stands at the right";
}

// On a ground other than white the game draws the gallows cut out: the same picture, its ground
// transparent, so that it looks the same on white and keeps the figure's and notices' room clear.
TEST(GallowsPicture, TheCutOutIsTheSameGallowsOnATransparentGround) {
    for (const char* scale : {"", "@2x", "@3x"}) {
        SCOPED_TRACE(scale);
        const QImage onWhite(QStringLiteral(":/BITMAP/GALLOWS") + QLatin1String(scale));
        QImage cutOut = QImage(QStringLiteral(":/BITMAP/GALLOWS_CUTOUT") + QLatin1String(scale))
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        cutOut.setDevicePixelRatio(1); // compared pixel for pixel, not drawn at its 1x size
        ASSERT_EQ(cutOut.size(), onWhite.size());
        QImage composed(onWhite.size(), QImage::Format_RGB32);
        composed.fill(Qt::white);
        QPainter(&composed).drawImage(0, 0, cutOut);
        int worst = 0;
        for (int y = 0; y < composed.height(); ++y) {
            for (int x = 0; x < composed.width(); ++x) {
                const QRgb a = composed.pixel(x, y), b = onWhite.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        }
        EXPECT_LE(worst, 2) << "the cut-out on white differs from the picture on white";
        const int at = QLatin1String(scale).isEmpty() ? 1 : scale[1] - '0';
        for (const QRect& room : {QRect(84, 70, 49, 115), QRect(24, 212, 161, 49)}) {
            const QRect scaled(room.topLeft() * at, room.size() * at);
            bool clear = true;
            for (int y = scaled.top(); y <= scaled.bottom(); ++y) {
                for (int x = scaled.left(); x <= scaled.right(); ++x) {
                    clear = clear && qAlpha(cutOut.pixel(x, y)) == 0;
                }
            }
            EXPECT_TRUE(clear) << "the figure's and the notices' room is transparent";
        }
    }
}

TEST(ArrowPicture, IsAViolet32By32DownArrowOnATransparentGround) {
    const QImage arrow =
        QImage(QStringLiteral(":/BITMAP/ARROW")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(arrow.isNull());
    EXPECT_EQ(arrow.size(), QSize(32, 32));
    for (QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)}) {
        EXPECT_EQ(arrow.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
    }
    const QColor body = arrow.pixelColor(16, 16);
    EXPECT_EQ(body.alpha(), 255);
    EXPECT_GT(body.blue(), body.green() + 60); // violet: much red and blue, little green
    EXPECT_GT(body.red(), body.green() + 30);

    // Pointing down: the arrow is wider low down than at the top, and its tip, the lowest
    // opaque row, is in the middle column, where the dialog puts the letter's cell.
    const auto opaqueWidth = [&](int y) {
        int width = 0;
        for (int x = 0; x < 32; ++x) {
            width += arrow.pixelColor(x, y).alpha() > 128 ? 1 : 0;
        }
        return width;
    };
    EXPECT_GT(opaqueWidth(17), opaqueWidth(5));
    int tip = 31;
    while (tip > 0 && opaqueWidth(tip) == 0) {
        --tip;
    }
    EXPECT_GE(tip, 28);
    EXPECT_GT(arrow.pixelColor(15, tip).alpha() + arrow.pixelColor(16, tip).alpha(), 128);
}

TEST(IconPicture, IsASquareImageLargeEnoughForTheTaskBar) {
    const QImage icon(QStringLiteral(":/ICON/APP32"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.width(), icon.height());
    EXPECT_GE(icon.width(), 32);
    EXPECT_TRUE(icon.hasAlphaChannel());
}

// Each picture at 2x and 3x: the 1x picture's size times the scale, and the same picture (its
// 1x reduction stays close to the 1x one), not another drawing.
// The picture at 1x is `path` + `extension`; at 2x and 3x "@2x" or "@3x" comes before the
// extension.
struct ScaledCase {
    QString path;
    QSize size;
    QString extension;
};

void PrintTo(const ScaledCase& c, std::ostream* out) {
    *out << c.path.toStdString();
}

class ScaledPicture : public testing::TestWithParam<ScaledCase> {};

TEST_P(ScaledPicture, ComesAt2xAnd3xAsTheSamePictureDrawnFiner) {
    const QString& path = GetParam().path;
    const QString& extension = GetParam().extension;
    QImageReader one(path + extension);
    const QImage base = one.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(base.size(), GetParam().size);
    for (int scale : {2, 3}) {
        SCOPED_TRACE(scale);
        QImageReader reader(path + QStringLiteral("@%1x").arg(scale) + extension);
        EXPECT_EQ(reader.imageCount() > 0 ? reader.imageCount() : 1,
                  one.imageCount() > 0 ? one.imageCount() : 1);
        const QImage fine = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(fine.size(), GetParam().size * scale);
        const QImage reduced =
            fine.scaled(base.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        long long difference = 0;
        for (int y = 0; y < base.height(); ++y) {
            for (int x = 0; x < base.width(); ++x) {
                const QRgb a = base.pixel(x, y), b = reduced.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            }
        }
        EXPECT_LT(difference / (base.width() * base.height()), 24)
            << "mean difference per pixel from the 1x picture";
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, ScaledPicture,
                         testing::Values(ScaledCase{":/BITMAP/GALLOWS", QSize(280, 289), {}},
                                         ScaledCase{":/BITMAP/GALLOWS_CUTOUT", QSize(280, 289), {}},
                                         ScaledCase{":/BITMAP/ARROW", QSize(32, 32), {}},
                                         ScaledCase{":/ICON/APP32", QSize(32, 32), {}},
                                         ScaledCase{WinClipFile().chopped(4), QSize(250, 232),
                                                    QStringLiteral(".gif")}));

// ---- Shipped categories ------------------------------------------------------------------------

// The category files that ship beside the program: the exact format the game writes (CR LF after
// every line, the marker last), enough puzzles to play, words the puzzle editor would accept, and
// exactly one category switched off.
TEST(ShippedCategories, AreWellFormedWithExactlyOneDisabled) {
    const QDir folder(QStringLiteral(GALLOWBY_SOURCE_DIR "/resources/categories"));
    const QStringList names = folder.entryList({QStringLiteral("*.pz")}, QDir::Files);
    EXPECT_GE(names.size(), 8);
    int disabled = 0;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ASSERT_TRUE(bytes.endsWith("\r\n"));
        const QList<QByteArray> lines = bytes.chopped(2).split('\n');
        ASSERT_GE(lines.size(), 41); // 40 puzzles and the marker
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            ASSERT_TRUE(lines[i].endsWith('\r')) << "line " << i + 1;
            const QByteArray puzzle = lines[i].chopped(1);
            EXPECT_FALSE(puzzle.isEmpty()) << "line " << i + 1;
            EXPECT_FALSE(puzzle.contains('\r')) << "line " << i + 1;
            for (const QByteArray& word : puzzle.split(' ')) {
                EXPECT_LE(word.size(), 20) << word.toStdString();
            }
        }
        const QByteArray marker = lines.last();
        EXPECT_TRUE(marker == "CATEGORY=ON" || marker == "CATEGORY=OFF") << marker.toStdString();
        disabled += marker == "CATEGORY=OFF" ? 1 : 0;
    }
    EXPECT_EQ(disabled, 1);
}

} // namespace
