/*
 * Checks Twips conversion: the cases imply 15 twips to a pixel, rounded to the nearest pixel with
 * negative values mirroring positive ones (7 gives 0, 8 gives 1, -8 gives -1).
 */
#include "Twips.h"

#include <gtest/gtest.h>

namespace {

TEST(TwipsTest, RoundToTheNearestPixel) {
    struct Case {
        int twips;
        int pixels;
    };
    const Case cases[] = {
        {0, 0},  {7, 0},   {8, 1},      {15, 1},     {22, 1},     {23, 2},
        {-7, 0}, {-8, -1}, {-450, -30}, {5564, 371}, {4920, 328}, {-22, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Twips::ToPixels(c.twips), c.pixels) << c.twips;
    }
}

TEST(TwipsTest, ARectangleConvertsEachOfItsFourValues) {
    // Each value is converted on its own: 352 twips is about 23.47 pixels and gives a height of
    // 23.
    EXPECT_EQ(Twips::ToRect(840, 3840, 3555, 352), QRect(56, 256, 237, 23));
}

} // namespace
