// Which names a category may have, when two names are one, and the file each name keeps.
#include "CategoryName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NameCase {
    const char* what;
    std::string name;
    bool typedValid;   // a player may give it
    bool fileNameable; // the library takes it (a name read from disk, or one from code)
};

void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.what;
}

const NameCase kNames[] = {
    {"letters and spaces", "Famous People", true, true},
    {"twenty characters", std::string(20, 'x'), true, true},
    {"twenty-one characters", std::string(21, 'x'), false, true},
    {"an accented letter counts once", "Caf\xE9" + std::string(16, 'e'), true, true},
    {"a slash", "AC/DC", false, false},
    {"a NUL", std::string("Cut\0Short", 9), false, false},
    {"a backslash", "a\\b", false, true},
    {"a colon", "a:b", false, true},
    {"an asterisk", "a*b", false, true},
    {"a question mark", "Why?", false, true},
    {"a double quote", "\"Quotes\"", false, true},
    {"a less-than sign", "a<b", false, true},
    {"a greater-than sign", "a>b", false, true},
    {"a bar", "a|b", false, true},
    {"other punctuation", "R&R, Inc. (1950's)!", true, true},
};

class CategoryNameRules : public ::testing::TestWithParam<NameCase> {};

} // namespace

TEST_P(CategoryNameRules, TypedAndFileNameValidityFollowTheirRules) {
    const NameCase& c = GetParam();
    const CategoryName name(c.name);
    EXPECT_EQ(name.IsValidTyped(), c.typedValid);
    EXPECT_EQ(name.CanBeFileName(), c.fileNameable);
}

INSTANTIATE_TEST_SUITE_P(Names, CategoryNameRules, ::testing::ValuesIn(kNames));

TEST(CategoryName, NamesDifferingOnlyInLetterCaseAreOneAlsoForAccentedLetters) {
    const CategoryName name("Caf\xE9 \x9A\xFF");
    EXPECT_TRUE(name.SameAs("CAF\xC9 \x8A\x9F"));
    EXPECT_EQ(name.Key(), CategoryName("cAF\xC9 \x8A\x9F").Key());
    EXPECT_FALSE(name.SameAs("Cafe \x9A\xFF"));
    EXPECT_FALSE(name.SameAs("Caf\xE9 \x9A"));
}

TEST(CategoryName, TheFileIsTheNameInUtf8AndReadsBackAsTheName) {
    const CategoryName name("Caf\xE9");
    EXPECT_EQ(name.FileName(), "Caf\xC3\xA9.pz");
    EXPECT_EQ(name.PathIn("/data/gallowby"), "/data/gallowby/Caf\xC3\xA9.pz");
    EXPECT_EQ(name.PathIn(""), "Caf\xC3\xA9.pz");
    EXPECT_EQ(CategoryName::FromFileName(name.FileName()).Text(), "Caf\xE9");
    // A file named by an earlier version, in Windows-1252 bytes, keeps standing for its name.
    EXPECT_EQ(CategoryName::FromFileName("Cr\xEApes.pz").Text(), "Cr\xEApes");
    EXPECT_EQ(CategoryName::FromFileName(".pz").Text(), "");
}

TEST(CategoryName, OnlyALowerCaseExtensionMakesACategoryFile) {
    EXPECT_TRUE(CategoryName::IsCategoryFileName("Films.pz"));
    EXPECT_TRUE(CategoryName::IsCategoryFileName(".pz"));
    EXPECT_FALSE(CategoryName::IsCategoryFileName("Films.PZ"));
    EXPECT_FALSE(CategoryName::IsCategoryFileName("Films.pz.txt"));
    EXPECT_FALSE(CategoryName::IsCategoryFileName("pz"));
}
