// The compact puzzle list must hand back every puzzle exactly, whatever lengths it holds.
#include "PhraseList.h"

#include <gtest/gtest.h>

#include <random>

#include "Category.h"

using Phrases = std::vector<std::string>;

namespace {

struct ListCase {
    const char* what;
    Phrases phrases;
};

void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.what;
}

Phrases Numbered(std::size_t count, std::size_t longEvery, std::size_t longLength) {
    Phrases phrases;
    for (std::size_t i = 0; i < count; ++i) {
        phrases.push_back(longEvery != 0 && i % longEvery == longEvery - 1
                              ? std::string(longLength, static_cast<char>('a' + i % 26))
                              : std::string("p").append(std::to_string(i)));
    }
    return phrases;
}

const ListCase kLists[] = {
    {"empty", {}},
    {"one empty entry", {""}},
    {"empty entries among others", {"", "Jaws", "", "", "Alien", ""}},
    {"exactly one block", Numbered(64, 0, 0)},
    {"blocks and a part", Numbered(64 * 3 + 5, 0, 0)},
    // A block spanning more than 16 bits of offsets keeps its starts in full.
    {"a long puzzle in every block", Numbered(300, 50, 70000)},
    {"a long puzzle at a block's end", Numbered(130, 64, 1 << 17)},
    {"every puzzle long", Numbered(70, 1, 1100)},
};

class PhraseListing : public ::testing::TestWithParam<ListCase> {};

} // namespace

TEST_P(PhraseListing, GivesBackEveryPuzzleFromStringsAndFromAFile) {
    const Phrases& phrases = GetParam().phrases;
    const auto list = PhraseList::FromStrings(phrases);
    EXPECT_EQ(list->ToStrings(), phrases);
    ASSERT_EQ(list->Size(), phrases.size());
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        ASSERT_EQ((*list)[i], phrases[i]) << i;
    }

    // A file holds no empty puzzle; with the empty ones left out it must read back the same.
    Phrases inFile;
    std::string content;
    for (const auto& phrase : phrases) {
        if (!phrase.empty()) {
            inFile.push_back(phrase);
            content += phrase + "\r\n\r\n";
        }
    }
    bool enabled = false;
    const auto read = Category::Parse(content + "CATEGORY=ON\r\n", enabled);
    EXPECT_EQ(read ? read->ToStrings() : Phrases{}, inFile);
}

INSTANTIATE_TEST_SUITE_P(Lists, PhraseListing, ::testing::ValuesIn(kLists));
