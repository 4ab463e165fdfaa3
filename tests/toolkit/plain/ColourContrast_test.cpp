// The contrast measure and the colours that keep it: readable pairs stay as designed, unreadable
// ones move towards black or white only as far as needed, keeping their hue.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "ColourContrast.h"

namespace {

using ColourContrast::Against;
using ColourContrast::Ratio;

TEST(ColourContrastTest, RatioIsTheWcagMeasure) {
    EXPECT_NEAR(Ratio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(Ratio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(Ratio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(Ratio(QColor(192, 0, 0), Qt::white), 6.48, 0.01);
    EXPECT_DOUBLE_EQ(Ratio(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35)), 1.0);
}

// The luminance of every 8-bit grey and of colours finer than 8 bits is the WCAG formula's, to the
// last bit: the 8-bit channels are looked up rather than computed.
TEST(ColourContrastTest, LuminanceIsTheWcagFormulaForEveryChannelValue) {
    auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    for (int k = 0; k <= 255; ++k) {
        const double c = k / 255.0;
        EXPECT_EQ(ColourContrast::Luminance(QColor(k, k, k)),
                  0.2126 * linear(c) + 0.7152 * linear(c) + 0.0722 * linear(c))
            << "grey " << k;
    }
    for (const int channel16 : {1, 256, 32767, 65534}) {
        const double c = channel16 / 65535.0;
        EXPECT_DOUBLE_EQ(
            ColourContrast::Luminance(QColor(QRgba64::fromRgba64(channel16, 0, 0, 65535))),
            0.2126 * linear(c) + 0.7152 * linear(0) + 0.0722 * linear(0))
            << "16-bit red " << channel16;
    }
}

struct AgainstCase {
    const char* name;
    QColor colour;
    QColor ground;
    double minimum;
};

class AgainstTest : public ::testing::TestWithParam<AgainstCase> {};

TEST_P(AgainstTest, ReachesTheMinimumWithTheLeastChange) {
    const AgainstCase& c = GetParam();
    const QColor result = Against(c.colour, c.ground, c.minimum);
    EXPECT_GE(Ratio(result, c.ground), c.minimum);
    if (Ratio(c.colour, c.ground) >= c.minimum) {
        EXPECT_EQ(result, c.colour) << "a readable pair stays exactly as designed";
        return;
    }
    // One 8-bit step less of the change would not have been enough.
    const bool lighter = ColourContrast::Luminance(result) > ColourContrast::Luminance(c.colour);
    const int back = lighter ? -2 : 2;
    const QColor nearer(std::clamp(result.red() + back, 0, 255),
                        std::clamp(result.green() + back, 0, 255),
                        std::clamp(result.blue() + back, 0, 255));
    EXPECT_LT(Ratio(nearer, c.ground), c.minimum) << "moved further than needed";
}

const AgainstCase kAgainst[] = {
    {"BlackOnLightGrey", Qt::black, QColor(0xEF, 0xEF, 0xEF), ColourContrast::Text},
    {"RedOnLightGrey", QColor(192, 0, 0), QColor(0xEF, 0xEF, 0xEF), ColourContrast::Text},
    {"BlackOnAdwaitaDark", Qt::black, QColor(0x35, 0x35, 0x35), ColourContrast::Text},
    {"RedOnAdwaitaDark", QColor(192, 0, 0), QColor(0x35, 0x35, 0x35), ColourContrast::Text},
    {"RedOnBlack", QColor(192, 0, 0), Qt::black, ColourContrast::Text},
    {"WhiteTextOnWhitePicture", QColor(0xEE, 0xEE, 0xEC), Qt::white, ColourContrast::Shape},
    {"YellowOnWhite", QColor(0xFF, 0xFF, 0x00), Qt::white, ColourContrast::Text},
    {"GreyOnMiddleGrey", QColor(0x70, 0x70, 0x70), QColor(0x77, 0x77, 0x77), ColourContrast::Text},
};

INSTANTIATE_TEST_SUITE_P(Pairs, AgainstTest, ::testing::ValuesIn(kAgainst),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColourContrastTest, AnAdjustedRedStaysRed) {
    const QColor red = Against(QColor(192, 0, 0), QColor(0x35, 0x35, 0x35), ColourContrast::Text);
    EXPECT_GT(red.red(), red.green() + 60);
    EXPECT_EQ(red.green(), red.blue());
}

TEST(ColourContrastTest, ReadableAdjustsOnlyAPairWithOneFixedColour) {
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x40, 0x40, 0x40));
    dark.setColor(QPalette::Active, QPalette::Button, QColor(0x35, 0x35, 0x35));
    constexpr ColourValue greyText = 0x80000011;
    // Both left to the desktop: its own pair, as it stands.
    EXPECT_EQ(ColourContrast::Readable(greyText, Colours::ButtonFace, dark, ColourContrast::Text),
              QColor(0x40, 0x40, 0x40));
    // Both fixed: as designed.
    EXPECT_EQ(ColourContrast::Readable(0x00202020, 0x00303030, dark, ColourContrast::Text),
              QColor(0x20, 0x20, 0x20));
    // A fixed red on the desktop's button face: kept readable.
    const QColor red =
        ColourContrast::Readable(0x000000C0, Colours::ButtonFace, dark, ColourContrast::Text);
    EXPECT_GE(Ratio(red, QColor(0x35, 0x35, 0x35)), ColourContrast::Text);
}

} // namespace
