/*
 * Checks the picture painting helpers pixel by pixel on small RGB32 images: plain copies, copies
 * that skip a mask colour, and an embossed disabled look built from a highlight and a shadow
 * colour. Source images are built from rows of characters, and results are turned back into rows
 * of letters, so an expected picture reads as a grid. Colours are passed as ColourValue numbers,
 * whose low byte is red and third byte blue, or as system references that TranslateColour resolves
 * through a palette. Pictures wrap either a bitmap, drawn from the source origin asked for, or an
 * icon, drawn from its own origin.
 */
#include "NumberedError.h"
#include "PaintEffects.h"

#include <QGuiApplication>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Background is a colour no source image uses, so any pixel still equal to it was left untouched.
constexpr QRgb Background = 0xFF406080;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Grey = 0xFF808080;
constexpr QRgb Green = 0xFF00C000;
constexpr QRgb Magenta = 0xFFFF00FF;

QImage Filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Rows of characters, one pixel each: '.' white, '#' black, 'g' green, 'm' magenta.
QImage FromRows(const std::vector<std::string>& rows) {
    // The width comes from the first row, so every row must be at least that long. Any character
    // not listed in the switch becomes white.
    QImage image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                 QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            switch (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
            case '#':
                image.setPixel(x, y, Black);
                break;
            case 'g':
                image.setPixel(x, y, Green);
                break;
            case 'm':
                image.setPixel(x, y, Magenta);
                break;
            default:
                image.setPixel(x, y, White);
                break;
            }
        }
    }
    return image;
}

// Rows of the result: 'b' background, 'h' highlight (white), 's' shadow (grey), '?' anything else.
std::vector<std::string> Classify(const QImage& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            // Setting the alpha byte makes a pixel compare equal to the opaque constants whatever
            // alpha the image holds.
            const QRgb p = image.pixel(x, y) | 0xFF000000;
            // Anything other than exactly background, white or grey becomes '?', so a stray colour
            // shows up in the failure message.
            row += p == Background ? 'b' : p == White ? 'h' : p == Grey ? 's' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// White and grey have equal red and blue bytes, and magenta has both set, so all three read the
// same in either byte order.
constexpr ColourValue WhiteValue = 0x00FFFFFF;
constexpr ColourValue GreyValue = 0x00808080;
constexpr ColourValue MagentaValue = 0x00FF00FF;

TEST(PaintEffectsTransparent, SkipsMaskPixelsAndCopiesTheRest) {
    const QImage source = FromRows({"m#m", "gmm"});
    QImage dest = Filled(5, 4, Background);
    // Source (0, 0) maps to destination (1, 1): the magenta pixels are skipped, and the black and
    // green ones are copied.
    PaintEffects().PaintTransparent(dest, 1, 1, 3, 2, source, 0, 0, MagentaValue);
    EXPECT_EQ(dest.pixel(1, 1), Background);
    EXPECT_EQ(dest.pixel(2, 1), Black);
    EXPECT_EQ(dest.pixel(1, 2), Green);
    EXPECT_EQ(dest.pixel(2, 2), Background);
    // The corners outside the 3 × 2 rectangle stay background.
    EXPECT_EQ(dest.pixel(0, 0), Background);
    EXPECT_EQ(dest.pixel(4, 3), Background);
}

TEST(PaintEffectsTransparent, AnImageAllOfTheMaskColourLeavesTheDestinationUnchanged) {
    const QImage source = Filled(4, 4, Magenta);
    QImage dest = FromRows({"#.g#", "g#..", "....", "###g"});
    const QImage before = dest.copy();
    PaintEffects().PaintTransparent(dest, 0, 0, 4, 4, source, 0, 0, MagentaValue);
    EXPECT_EQ(dest, before);
}

TEST(PaintEffectsTransparent, ClipsToBothImagesAndHonoursTheSourceOrigin) {
    const QImage source = FromRows({"g#", "#g"});
    QImage dest = Filled(3, 3, Background);
    // Source from (1, 1): only one pixel of the 2 × 2 rectangle exists there; the destination is
    // cut at its right and bottom edges.
    PaintEffects().PaintTransparent(dest, 2, 2, 2, 2, source, 1, 1, MagentaValue);
    // Source pixel (1, 1) is green. It lands at (2, 2), the only pixel the clipped rectangle
    // covers.
    EXPECT_EQ(dest.pixel(2, 2), Green);
    EXPECT_EQ(dest.pixel(1, 1), Background);
}

TEST(PaintEffectsTransparent, TranslatesASystemColourMaskThroughThePalette) {
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(Green));
    const QImage source = FromRows({"g#"});
    QImage dest = Filled(2, 1, Background);
    // ButtonFace is resolved through the given palette's active Button colour, here green. The
    // green source pixel therefore counts as the mask and is skipped.
    PaintEffects().PaintTransparent(dest, 0, 0, 2, 1, source, 0, 0, Colours::ButtonFace, &palette);
    EXPECT_EQ(dest.pixel(0, 0), Background);
    EXPECT_EQ(dest.pixel(1, 0), Black);
}

struct EmbossCase {
    const char* name;
    std::vector<std::string> source;
    ColourValue mask;
    std::vector<std::string> expected;
};

// Names the case in test names and failure messages instead of dumping its bytes.
void PrintTo(const EmbossCase& c, std::ostream* out) {
    *out << c.name;
}

class PaintEffectsDisabled : public testing::TestWithParam<EmbossCase> {};

// In DotInTheMiddle, the black dot at (1, 1) gets the grey shadow in its own place and the white
// highlight one pixel right and down, at (2, 2). At the right or bottom edge the highlight would
// fall outside the image, so only the shadow is drawn. Where a shadow and a neighbour's highlight
// meet, the shadow wins.
TEST_P(PaintEffectsDisabled, DrawsHighlightDownRightAndShadowInPlace) {
    const EmbossCase& c = GetParam();
    const QImage source = FromRows(c.source);
    QImage dest = Filled(source.width(), source.height(), Background);
    PaintEffects().PaintEmbossed(dest, 0, 0, source.width(), source.height(), source, 0, 0, c.mask,
                                 WhiteValue, GreyValue);
    EXPECT_EQ(Classify(dest), c.expected);
}

// The last argument names each instantiation after its case, so a failure is reported under that
// name.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaintEffectsDisabled,
    testing::Values(
        EmbossCase{"DotInTheMiddle",
                   {"....", ".#..", "....", "...."},
                   MagentaValue,
                   {"bbbb", "bsbb", "bbhb", "bbbb"}},
        EmbossCase{"DotAtTheRightEdgeGetsOnlyItsShadow",
                   {"...", "..#", "..."},
                   MagentaValue,
                   {"bbb", "bbs", "bbb"}},
        EmbossCase{"DotAtTheBottomEdgeGetsOnlyItsShadow",
                   {"...", "...", ".#."},
                   MagentaValue,
                   {"bbb", "bbb", "bsb"}},
        EmbossCase{
            "ShadowCoversTheHighlightOfItsNeighbour", {"#.", ".#"}, MagentaValue, {"sb", "bs"}},
        EmbossCase{
            "WhiteMaskCopiesStraightAndWhiteIsNoInk", {"##", ".."}, WhiteValue, {"ss", "bh"}},
        EmbossCase{"MaskColouredDarkPixelsAreNoInk", {"#m", "mm"}, MagentaValue, {"sb", "bh"}},
        EmbossCase{"DarkColoursAreInkLightOnesAreNot", {"g."}, MagentaValue, {"sb"}}),
    [](const testing::TestParamInfo<EmbossCase>& info) { return info.param.name; });

TEST(PaintEffectsDisabledPlacement, KeepsPixelsOutsideTheRectangle) {
    const QImage source = FromRows({"#."});
    QImage dest = Filled(4, 3, Background);
    PaintEffects().PaintEmbossed(dest, 1, 1, 2, 1, source, 0, 0, MagentaValue, WhiteValue,
                                 GreyValue);
    // In the 2 × 1 rectangle at (1, 1), the black pixel's shadow lands at (1, 1). Its highlight
    // would fall at (2, 2), outside the rectangle, and the white source pixel adds nothing.
    EXPECT_EQ(Classify(dest), (std::vector<std::string>{"bbbb", "bsbb", "bbbb"}));
}

struct PlaceholderCase {
    ColourValue highlight;
    ColourValue shadow;
    ColourValue placeholder;
};

void PrintTo(const PlaceholderCase& c, std::ostream* out) {
    *out << std::hex << "highlight " << c.highlight << " shadow " << c.shadow;
}

class PaintEffectsPlaceholder : public testing::TestWithParam<PlaceholderCase> {};

TEST_P(PaintEffectsPlaceholder, IsTheFirstOfBlackRedBlueThatIsNeitherColour) {
    const PlaceholderCase& c = GetParam();
    const QPalette palette;
    // Both colours pass through TranslateColour first, so ColourValue byte order applies: 0x0000FF
    // is red and 0xFF0000 is blue. In the second case the highlight is black and the shadow red,
    // so blue, 0xFF0000, is expected.
    EXPECT_EQ(PaintEffects::PlaceholderColour(TranslateColour(c.highlight, palette),
                                              TranslateColour(c.shadow, palette), palette),
              c.placeholder);
}

INSTANTIATE_TEST_SUITE_P(Cases, PaintEffectsPlaceholder,
                         testing::Values(PlaceholderCase{0xFFFFFF, 0x808080, 0x000000},
                                         PlaceholderCase{0x000000, 0x0000FF, 0xFF0000},
                                         PlaceholderCase{0x0000FF, 0x000000, 0xFF0000},
                                         PlaceholderCase{0x000000, 0x808080, 0x0000FF}));

TEST(PaintEffectsDisabled, WorksWhenHighlightOrShadowIsBlack) {
    // The placeholder must step aside to blue here, or the black shadow would be lost.
    const QImage source = FromRows({"#.", ".."});
    QImage dest = Filled(2, 2, Background);
    // The highlight is black and the shadow 0x0000FF, which is red in ColourValue terms.
    PaintEffects().PaintEmbossed(dest, 0, 0, 2, 2, source, 0, 0, MagentaValue, 0x000000, 0x0000FF);
    // As a QRgb, 0xFFFF0000 is opaque red: the shadow on the black pixel keeps its colour, and the
    // highlight at (1, 1) comes out black.
    EXPECT_EQ(dest.pixel(0, 0), 0xFFFF0000);
    EXPECT_EQ(dest.pixel(1, 1), Black);
    EXPECT_EQ(dest.pixel(1, 0), Background);
}

TEST(PaintEffectsPictures, AnEmptyPictureFailsWithError481AndPaintsNothing) {
    QImage dest = Filled(3, 3, Background);
    const QImage before = dest.copy();
    const Picture empty;
    const PaintEffects effects;
    // The three operations are tried in turn on an empty Picture. Each must throw a NumberedError
    // numbered InvalidPicture, and reaching ADD_FAILURE means one threw nothing.
    for (int operation = 0; operation < 3; ++operation) {
        try {
            if (operation == 0) {
                effects.PaintPlain(dest, 0, 0, 3, 3, empty, 0, 0);
            } else if (operation == 1) {
                effects.PaintTransparent(dest, 0, 0, 3, 3, empty, 0, 0, MagentaValue);
            } else {
                effects.PaintEmbossed(dest, 0, 0, 3, 3, empty, 0, 0, MagentaValue, WhiteValue,
                                      GreyValue);
            }
            ADD_FAILURE() << "operation " << operation << " raised no error";
        } catch (const NumberedError& error) {
            EXPECT_EQ(error.Number(), ErrorNumber::InvalidPicture);
        }
    }
    // The destination is compared with its copy only after all three attempts, so an operation
    // that painted before throwing would also show here.
    EXPECT_EQ(dest, before);
    // A null QImage also yields an empty picture.
    EXPECT_TRUE(Picture::FromBitmap(QImage()).IsEmpty());
}

TEST(PaintEffectsPictures, BitmapsUseTheSourceOrigin) {
    const Picture picture = Picture::FromBitmap(FromRows({"mg", "#m"}));
    QImage plain = Filled(2, 2, Background);
    // Source origin (1, 0) is the green pixel. Only the 1 × 1 rectangle at (0, 0) is painted.
    PaintEffects().PaintPlain(plain, 0, 0, 1, 1, picture, 1, 0);
    EXPECT_EQ(plain.pixel(0, 0), Green);
    EXPECT_EQ(plain.pixel(1, 1), Background);

    QImage transparent = Filled(2, 2, Background);
    // Source row 1, "#m", gives black at (0, 0) and a skipped magenta pixel at (1, 0).
    PaintEffects().PaintTransparent(transparent, 0, 0, 2, 1, picture, 0, 1, MagentaValue);
    EXPECT_EQ(transparent.pixel(0, 0), Black);
    EXPECT_EQ(transparent.pixel(1, 0), Background);
}

QIcon SolidIcon(QRgb colour) {
    // The icon has the standard size and is transparent except for an opaque 4 × 4 square at its
    // top left.
    QImage image(Picture::StandardIconSize, Picture::StandardIconSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(0, 0, 4, 4, QColor(colour));
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

// An icon (a green 4 x 4 square at its top left, transparent elsewhere) painted transparent and
// embossed: it is drawn from its own origin whatever source origin is asked for, and the ground
// around its shape is left out, also when the mask is a system colour that the caller's own
// palette gives a colour of its own.
TEST(PaintEffectsPictures, IconsIgnoreTheSourceOriginAndAreTransparentOutsideTheirShape) {
    struct Case {
        const char* what;
        ColourValue mask;
        bool ownPalette;
        int source; // the source origin asked for, x and y
        int at;     // the destination's left and top
    };
    const Case cases[] = {
        {"a direct mask colour and a source origin", MagentaValue, false, 3, 1},
        {"a system colour mask under the caller's palette", Colours::ButtonFace, true, 0, 0},
    };
    QPalette own = QGuiApplication::palette();
    // The caller's palette gets a Button colour unlike the application's. The ASSERT rules out the
    // two matching by chance, which would hide which palette is read.
    own.setColor(QPalette::Active, QPalette::Button, QColor(0x12, 0x34, 0x56));
    ASSERT_NE(own.color(QPalette::Active, QPalette::Button),
              QGuiApplication::palette().color(QPalette::Active, QPalette::Button));
    const Picture icon = Picture::FromIcon(SolidIcon(Green));
    const PaintEffects effects;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPalette* palette = c.ownPalette ? &own : nullptr;
        const int d = c.at;
        // The rectangle runs from d to the image's edge, so it is 8 − d pixels wide; the first
        // case, at 1, has 7.
        const int size = 8 - d;

        QImage transparent = Filled(8, 8, Background);
        effects.PaintTransparent(transparent, d, d, size, size, icon, c.source, c.source, c.mask,
                                 palette);
        EXPECT_EQ(transparent.pixel(d, d), Green);
        EXPECT_EQ(transparent.pixel(d + 3, d + 3), Green);
        // (d + 4, d + 4) is just past the square, in the icon's transparent part, so it must stay
        // background.
        EXPECT_EQ(transparent.pixel(d + 4, d + 4), Background);
        EXPECT_EQ(transparent.pixel(d + 5, d), Background);
        EXPECT_EQ(transparent.pixel(0, 7), Background);

        QImage disabled = Filled(8, 8, Background);
        effects.PaintEmbossed(disabled, d, d, size, size, icon, c.source, c.source, c.mask,
                              WhiteValue, GreyValue, palette);
        EXPECT_EQ(disabled.pixel(d, d), Grey);          // the shadow on the ink
        // The square's last ink pixel, at (d + 3, d + 3), puts its highlight one step down and
        // right, at (d + 4, d + 4).
        EXPECT_EQ(disabled.pixel(d + 4, d + 4), White); // the highlight beside it
        EXPECT_EQ(disabled.pixel(d + 5, d + 5), Background);
        // Two columns past the square lie beyond any highlight, so these pixels stay background.
        EXPECT_EQ(disabled.pixel(d + 5, d + 1), Background);
    }
}

TEST(PaintEffectsPictures, APlainIconIsStretchedToTheRectangle) {
    QImage big(Picture::StandardIconSize, Picture::StandardIconSize, QImage::Format_RGB32);
    big.fill(Green);
    const Picture icon = Picture::FromIcon(QIcon(QPixmap::fromImage(big)));
    QImage dest = Filled(10, 10, Background);
    // The source origin (9, 9) has no effect on an icon. The whole icon is scaled into the 6 × 6
    // rectangle at (2, 2), covering (2, 2) through (7, 7) and nothing outside it.
    PaintEffects().PaintPlain(dest, 2, 2, 6, 6, icon, 9, 9);
    EXPECT_EQ(dest.pixel(2, 2), Green);
    EXPECT_EQ(dest.pixel(7, 7), Green);
    EXPECT_EQ(dest.pixel(8, 8), Background);
    EXPECT_EQ(dest.pixel(1, 1), Background);
}

TEST(TranslateColour, ReadsDirectColoursAndSystemReferences) {
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::Dark, QColor(4, 5, 6));
    palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(7, 8, 9));
    palette.setColor(QPalette::Active, QPalette::Light, QColor(10, 11, 12));
    // A direct ColourValue is read with red in the low byte, green next and blue third, so
    // 0x00123456 gives red 0x56, green 0x34 and blue 0x12. The four system references read the
    // palette's active Button, Dark, ButtonText and Light colours.
    const std::vector<std::pair<ColourValue, QRgb>> cases = {
        {0x000000C0, qRgb(192, 0, 0)},
        {0x00FF0000, qRgb(0, 0, 255)},
        {0x00123456, qRgb(0x56, 0x34, 0x12)},
        {Colours::ButtonFace, qRgb(1, 2, 3)},
        {Colours::ButtonShadow, qRgb(4, 5, 6)},
        {Colours::ButtonText, qRgb(7, 8, 9)},
        {Colours::ButtonHighlight, qRgb(10, 11, 12)},
        {0x800000FF, qRgb(0, 0, 0)},
    };
    for (const auto& [value, rgb] : cases) {
        EXPECT_EQ(TranslateColour(value, palette).rgb(), rgb) << std::hex << value;
    }
    // ColourValueOf reverses the direct reading: red 192 becomes 0xC0 in the low byte.
    EXPECT_EQ(ColourValueOf(QColor(192, 0, 0)), 0x000000C0u);
}

} // namespace
