#include "AnsiText.h"
#include "Utf8.h"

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

TEST(AnsiText, TellsWhatACategoryFileCannotHold) {
    EXPECT_TRUE(AnsiText::CanHold(U'\u00E9'));
    EXPECT_TRUE(AnsiText::CanHold(U'\u20AC'));
    EXPECT_TRUE(AnsiText::CanHold(U'\u0081')); // an undefined byte's stand-in
    EXPECT_FALSE(AnsiText::CanHold(U'\u0080'));
    EXPECT_FALSE(AnsiText::CanHold(U'\u65E5'));
    EXPECT_EQ(
        AnsiText::UnstorableCharacters("a\xF0\x9F\x98\x80 \xC3\xA9 \xE4\xB8\xAD\xF0\x9F\x98\x80"),
        (std::vector<std::string>{"\xF0\x9F\x98\x80", "\xE4\xB8\xAD"}));
}

TEST(AnsiText, DecodesBytesOfNoKnownCharacterSet) {
    EXPECT_EQ(AnsiText::Decode("Caf\xC3\xA9"), "Caf\xC3\xA9"); // UTF-8 stays
    EXPECT_EQ(AnsiText::Decode("Cr\xEApes"), "Cr\xC3\xAApes"); // else Windows-1252
}

TEST(Utf8, UpperCaseAsTheCategoryFilesCountIt) {
    EXPECT_EQ(Utf8::ToUpper("category=off"), "CATEGORY=OFF");
    // é ÿ š œ ž go up; ÷ and ß have no upper case here, nor has a Greek letter.
    EXPECT_EQ(Utf8::ToUpper("\xC3\xA9\xC3\xBF\xC5\xA1\xC5\x93\xC5\xBE\xC3\xB7\xC3\x9F\xCE\xB1"),
              "\xC3\x89\xC5\xB8\xC5\xA0\xC5\x92\xC5\xBD\xC3\xB7\xC3\x9F\xCE\xB1");
    EXPECT_TRUE(Utf8::EqualNoCase("Caf\xC3\xA9", "CAF\xC3\x89"));
    EXPECT_FALSE(Utf8::EqualNoCase("Cafe", "Caf\xC3\xA9"));
    EXPECT_FALSE(Utf8::EqualNoCase("Films", "Film"));
}

TEST(Utf8, CountsAndWalksCharacters) {
    EXPECT_EQ(Utf8::Length("Caf\xC3\xA9 \xF0\x9F\x98\x80"), 6u);
    EXPECT_EQ(Utf8::Length("\xFF\xC3"), 2u); // each stray byte counts once
    EXPECT_EQ(Utf8::ToCodePoints("\xC3\xA9\xFF"), (std::u32string{U'\u00E9', U'\uFFFD'}));
    EXPECT_EQ(Utf8::FromCodePoints(U"\u00C6\U0001F600"), "\xC3\x86\xF0\x9F\x98\x80");
    EXPECT_TRUE(Utf8::IsValid("Caf\xC3\xA9 \xF0\x9F\x98\x80"));
    EXPECT_FALSE(Utf8::IsValid("Caf\xE9"));
}
