#include "AnsiText.h"

#include <gtest/gtest.h>

TEST(AnsiText, ConvertsTheWindows1252RangeBothWays) {
    const struct {
        std::string ansi;
        std::string utf8;
    } cases[] = {
        {"Caf\xE9", "Caf\xC3\xA9"},       // é
        {"\x80", "\xE2\x82\xAC"},         // euro sign
        {"\x8A\x9F", "\xC5\xA0\xC5\xB8"}, // Š Ÿ
        {"\x93quoted\x94", "\xE2\x80\x9Cquoted\xE2\x80\x9D"},
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"}, // undefined bytes
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnsiText::ToUtf8(c.ansi), c.utf8);
        EXPECT_EQ(AnsiText::FromUtf8(c.utf8), c.ansi);
    }
}

TEST(AnsiText, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(AnsiText::FromUtf8(AnsiText::ToUtf8(all)), all);
}

TEST(AnsiText, RefusesWhatHasNoWindows1252Byte) {
    for (const std::string bad : {
             "\xE4\xB8\xAD",     // a CJK character
             "\xC2\x80",         // U+0080: 0x80 is the euro sign, so no byte stands for it
             "\xC3",             // cut off
             "\xC0\xA9",         // overlong
             "\xED\xA0\x80",     // surrogate
             "\xF4\x90\x80\x80", // past U+10FFFF
             "\xFF",
         }) {
        EXPECT_EQ(AnsiText::FromUtf8(bad), std::nullopt) << ::testing::PrintToString(bad);
    }
}

TEST(AnsiText, UpperCaseAndCaselessComparison) {
    EXPECT_EQ(AnsiText::ToUpper("category=off"), "CATEGORY=OFF");
    EXPECT_EQ(AnsiText::ToUpper("\xE9\xFF\x9A\x9C\x9E\xF7\xDF"), "\xC9\x9F\x8A\x8C\x8E\xF7\xDF");
    EXPECT_TRUE(AnsiText::EqualNoCase("Caf\xE9", "CAF\xC9"));
    EXPECT_FALSE(AnsiText::EqualNoCase("Cafe", "Caf\xE9"));
    EXPECT_FALSE(AnsiText::EqualNoCase("Films", "Film"));
}
