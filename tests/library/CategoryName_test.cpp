// Which names a category may have, when two names are one, and the file each name keeps.
#include "CategoryName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One candidate name with its two expected verdicts. The typed rule is the stricter one: every
// name valid when typed is here also a valid file name.
struct NameCase {
    const char* what;
    std::string name;
    bool typedValid;   // a player may give it
    bool fileNameable; // the library takes it (a name read from disk, or one from code)
};

void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.what;
}

// The typed limit of twenty is counted in characters, not bytes, so an accented letter counts
// once. As file names, only the slash and the NUL are refused; the other characters Windows
// forbids in file names are accepted by the library but may not be typed by a player.
const NameCase kNames[] = {
    {"letters and spaces", "Famous People", true, true},
    {"twenty characters", std::string(20, 'x'), true, true},
    {"twenty-one characters", std::string(21, 'x'), false, true},
    {"an accented letter counts once", "Caf\xC3\xA9" + std::string(16, 'e'), true, true},
    {"twenty-one with an accent", "Caf\xC3\xA9" + std::string(17, 'e'), false, true},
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

// Letter-case folding covers accented letters, so names that differ only in case compare equal and
// share one Key. An unaccented e in place of é, or a missing letter, makes the names differ.
TEST(CategoryName, NamesDifferingOnlyInLetterCaseAreOneAlsoForAccentedLetters) {
    const CategoryName name("Caf\xC3\xA9 \xC5\xA1\xC3\xBF"); // Café šÿ
    EXPECT_TRUE(name.SameAs("CAF\xC3\x89 \xC5\xA0\xC5\xB8"));
    EXPECT_EQ(name.Key(), CategoryName("cAF\xC3\x89 \xC5\xA0\xC5\xB8").Key());
    EXPECT_FALSE(name.SameAs("Cafe \xC5\xA1\xC3\xBF"));
    EXPECT_FALSE(name.SameAs("Caf\xC3\xA9 \xC5\xA1"));
}

// PathIn with an empty folder gives the bare file name. FromFileName strips .pz and reads bytes
// that are not valid UTF-8 as Windows-1252.
TEST(CategoryName, TheFileIsTheNameInUtf8AndReadsBackAsTheName) {
    const CategoryName name("Caf\xC3\xA9");
    EXPECT_EQ(name.FileName(), "Caf\xC3\xA9.pz");
    EXPECT_EQ(name.PathIn("/data/gallowby"), "/data/gallowby/Caf\xC3\xA9.pz");
    EXPECT_EQ(name.PathIn(""), "Caf\xC3\xA9.pz");
    EXPECT_EQ(CategoryName::FromFileName(name.FileName()).Text(), "Caf\xC3\xA9");
    // A file named by an earlier version, in Windows-1252 bytes, keeps standing for its name.
    EXPECT_EQ(CategoryName::FromFileName("Cr\xEApes.pz").Text(), "Cr\xC3\xAApes");
    EXPECT_EQ(CategoryName::FromFileName(".pz").Text(), "");
}

// The suffix check is exact and case-sensitive. .PZ, a further extension after .pz, or pz without
// the dot do not make a category file, but .pz alone does.
TEST(CategoryName, OnlyALowerCaseExtensionMakesACategoryFile) {
    EXPECT_TRUE(CategoryName::IsCategoryFileName("Films.pz"));
    EXPECT_TRUE(CategoryName::IsCategoryFileName(".pz"));
    EXPECT_FALSE(CategoryName::IsCategoryFileName("Films.PZ"));
    EXPECT_FALSE(CategoryName::IsCategoryFileName("Films.pz.txt"));
    EXPECT_FALSE(CategoryName::IsCategoryFileName("pz"));
}
