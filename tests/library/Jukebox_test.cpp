/*
 * Tests a Jukebox that draws puzzles from the enabled categories of a CategoryLibrary, using a
 * seeded RandomSource. Each draw takes one entry out of a pool. ResetList fills the pool again,
 * and so does a draw that finds it empty; each fill uses every non-empty puzzle of every enabled
 * category. PoolSize and PoolItem show what is left to draw. The tests check that a cycle draws
 * each entry once, that a failed draw keeps the last result, that the pool keeps the copies it
 * took until the next reset, and that the order follows the seed while the first draw is spread
 * evenly.
 */
#include "Jukebox.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "CategoryLibrary.h"
#include "NumberedError.h"
#include "RandomSource.h"
#include "library_support.h"

using testsupport::TempFolder;
using testsupport::WriteFile;
using Draw = std::pair<std::string, std::string>; // category, puzzle

namespace {

class JukeboxTest : public ::testing::Test {
protected:
    // The file must exist before Add, which reads it under the name given.
    void AddCategory(const std::string& name, const std::string& content) {
        WriteFile(folder / (name + ".pz"), content);
        categories.Add(name + ".pz", name);
    }

    Draw DrawOne() {
        jukebox.GetNewPhrase();
        return {jukebox.Category(), jukebox.Phrase()};
    }

    TempFolder folder;
    CategoryLibrary categories{folder.Path()};
    // A fixed seed makes every run draw in the same order.
    RandomSource random{42};
    // Declared after categories and random, which it is given at construction, so both are built
    // first.
    Jukebox jukebox{categories, random};
};

// Returns 0 when the draw succeeds, so a draw that should have failed shows up as a mismatch.
int ErrorOf(Jukebox& jukebox) {
    try {
        jukebox.GetNewPhrase();
    } catch (const NumberedError& e) {
        return e.Number();
    }
    return 0;
}

} // namespace

TEST_F(JukeboxTest, CycleDrawsEveryPuzzleOnceThenRefills) {
    AddCategory("Films", "Jaws\r\nAlien\r\nHeat\r\nCATEGORY=ON\r\n");
    AddCategory("Off", "Never\r\nNot me\r\nCATEGORY=OFF\r\n");
    jukebox.ResetList();
    EXPECT_EQ(jukebox.PoolSize(), 3);
    // Three draws empty the pool, and the draw after that fills it again, so every group of three
    // must be a full set.
    for (int cycle = 0; cycle < 20; ++cycle) {
        std::set<std::string> seen;
        for (int i = 0; i < 3; ++i) {
            const Draw d = DrawOne();
            EXPECT_EQ(d.first, "Films");
            seen.insert(d.second);
        }
        EXPECT_EQ(seen, (std::set<std::string>{"Jaws", "Alien", "Heat"})) << "cycle " << cycle;
    }
}

// A reset in the middle of a cycle starts a new one: the entries not yet drawn are dropped, and
// the whole of every enabled category is in the pool again, the ones drawn included.
TEST_F(JukeboxTest, ResetInTheMiddleOfACycleStartsAFullNewOne) {
    AddCategory("Films", "Jaws\r\nAlien\r\nHeat\r\nCATEGORY=ON\r\n");
    AddCategory("Songs", "Help\r\nCATEGORY=ON\r\n");
    jukebox.ResetList();
    const Draw first = DrawOne();
    ASSERT_EQ(jukebox.PoolSize(), 3);
    // Songs is switched off meanwhile: none of its entries may stay behind in the pool.
    categories.Item("Songs")->SetEnabled(false);
    // The reset comes after one draw, yet the pool holds 3 rather than 2, and it no longer holds
    // Songs.
    jukebox.ResetList();
    EXPECT_EQ(jukebox.PoolSize(), 3);
    std::set<std::string> drawn;
    for (int i = 0; i < 3; ++i) {
        const Draw d = DrawOne();
        EXPECT_EQ(d.first, "Films");
        drawn.insert(d.second);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"Jaws", "Alien", "Heat"}))
        << "the first draw (" << first.second << ") comes up again in the new cycle";
}

TEST_F(JukeboxTest, EmptyPoolRefillsOnTheNextDraw) {
    AddCategory("One", "Only\r\nCATEGORY=ON\r\n");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(DrawOne(), (Draw{"One", "Only"}));
        // With one puzzle, each draw empties the pool, and the next draw fills it again.
        EXPECT_EQ(jukebox.PoolSize(), 0);
    }
}

TEST_F(JukeboxTest, NothingToDrawFailsAndKeepsTheLastDraw) {
    // With no categories at all, the draw fails and Phrase and Category stay empty.
    EXPECT_EQ(ErrorOf(jukebox), ErrorNumber::NothingToDraw);
    EXPECT_EQ(jukebox.Phrase(), "");
    EXPECT_EQ(jukebox.Category(), "");

    AddCategory("Films", "Jaws\r\nCATEGORY=ON\r\n");
    // A category with no puzzles adds nothing to the pool, so after Films is switched off nothing
    // is left to draw; the draw that fails keeps "Jaws" from Films.
    AddCategory("Empty", "CATEGORY=ON\r\n");
    EXPECT_EQ(DrawOne(), (Draw{"Films", "Jaws"}));
    categories.Item("Films")->SetEnabled(false);
    jukebox.ResetList();
    EXPECT_EQ(ErrorOf(jukebox), ErrorNumber::NothingToDraw);
    EXPECT_EQ(jukebox.Phrase(), "Jaws");
    EXPECT_EQ(jukebox.Category(), "Films");
}

TEST_F(JukeboxTest, PoolKeepsItsCopiesUntilTheNextReset) {
    AddCategory("Films", "Jaws\r\nCATEGORY=ON\r\n");
    jukebox.ResetList();
    auto films = categories.Item("Films");
    // The pool took its copy at the reset, so editing the category afterwards does not change the
    // next draw.
    films->SetPhrases({"Heat"});
    EXPECT_EQ(DrawOne(), (Draw{"Films", "Jaws"}));

    categories.Rename("Films", "Movies");
    categories.Item("Movies")->SetPhrases({"Alien"});
    jukebox.ResetList();
    EXPECT_EQ(DrawOne(), (Draw{"Movies", "Alien"}));
}

TEST_F(JukeboxTest, SamePuzzleInTwoCategoriesIsTwoEntries) {
    AddCategory("Films", "Heat\r\nCATEGORY=ON\r\n");
    // Entries are counted per line and per category, with no merging, so Heat is in the pool three
    // times.
    AddCategory("Weather", "Heat\r\nHeat\r\nCATEGORY=ON\r\n");
    std::multiset<Draw> drawn;
    for (int i = 0; i < 3; ++i) {
        drawn.insert(DrawOne());
    }
    EXPECT_EQ(drawn,
              (std::multiset<Draw>{{"Films", "Heat"}, {"Weather", "Heat"}, {"Weather", "Heat"}}));
}

TEST_F(JukeboxTest, EmptyEntriesAreNeverDrawn) {
    AddCategory("Films", "CATEGORY=ON\r\n");
    // The empty phrase is left out of the pool, so 3 phrases give 2 entries.
    categories.Item("Films")->SetPhrases({"Jaws", "", "Heat"});
    jukebox.ResetList();
    EXPECT_EQ(jukebox.PoolSize(), 2);
    for (int i = 0; i < 10; ++i) {
        EXPECT_NE(DrawOne().second, "");
    }
}

TEST_F(JukeboxTest, HundredThousandPuzzlesCanAllBeDrawn) {
    std::string content;
    for (int i = 0; i < 100000; ++i) {
        content += std::to_string(i) + "\r\n";
    }
    AddCategory("Big", content + "CATEGORY=ON\r\n");
    jukebox.ResetList();
    ASSERT_EQ(jukebox.PoolSize(), 100000);
    // Indexed by the drawn number, so any repeat among the 100000 draws fails at once.
    std::vector<bool> seen(100000);
    for (int i = 0; i < 100000; ++i) {
        jukebox.GetNewPhrase();
        const int value = std::stoi(jukebox.Phrase());
        ASSERT_FALSE(seen[value]) << "drawn twice: " << value;
        seen[value] = true;
    }
    EXPECT_EQ(jukebox.PoolSize(), 0);
}

TEST_F(JukeboxTest, FixedSeedGivesTheSameOrder) {
    AddCategory("Films", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\nCATEGORY=ON\r\n");
    // Each call builds its own source and jukebox on the same library, so the only thing that
    // differs between calls is the seed.
    auto order = [&](std::uint64_t seed) {
        RandomSource source(seed);
        Jukebox box(categories, source);
        std::string drawn;
        for (int i = 0; i < 6; ++i) {
            box.GetNewPhrase();
            drawn += box.Phrase();
        }
        return drawn;
    };
    EXPECT_EQ(order(7), order(7));
    std::set<std::string> orders;
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        orders.insert(order(seed));
    }
    // Six puzzles can come in 720 orders; 20 seeds giving at most 10 different orders would mean
    // the seed has little effect.
    EXPECT_GT(orders.size(), 10u) << "the order hardly depends on the seed";
}

TEST_F(JukeboxTest, FirstDrawIsUniformOverThePool) {
    AddCategory("Films", "a\r\nb\r\nc\r\nd\r\nCATEGORY=ON\r\n");
    std::map<std::string, int> counts;
    // Resetting before each draw makes every draw the first of a new cycle.
    for (int i = 0; i < 4000; ++i) {
        jukebox.ResetList();
        counts[DrawOne().second]++;
    }
    ASSERT_EQ(counts.size(), 4u);
    for (const auto& [phrase, count] : counts) {
        // Expected 1000 each; 850..1150 is more than six standard deviations wide.
        EXPECT_GT(count, 850) << phrase;
        EXPECT_LT(count, 1150) << phrase;
    }
}

TEST_F(JukeboxTest, PoolItemsShowWhatIsLeftToDraw) {
    AddCategory("Films", "Jaws\r\nHeat\r\nCATEGORY=ON\r\n");
    jukebox.ResetList();
    std::multiset<Draw> pool;
    // PoolItem counts from 1 to PoolSize; 0 and PoolSize + 1 throw, as the end of the test checks.
    for (int i = 1; i <= jukebox.PoolSize(); ++i) {
        const JukeboxItem item = jukebox.PoolItem(i);
        pool.insert({item.Category(), item.Phrase()});
    }
    EXPECT_EQ(pool, (std::multiset<Draw>{{"Films", "Jaws"}, {"Films", "Heat"}}));
    const Draw drawn = DrawOne();
    ASSERT_EQ(jukebox.PoolSize(), 1);
    // The drawn entry has left the pool, so the single entry left is the other puzzle.
    EXPECT_NE(jukebox.PoolItem(1).Phrase(), drawn.second);
    EXPECT_THROW(jukebox.PoolItem(2), NumberedError);
    EXPECT_THROW(jukebox.PoolItem(0), NumberedError);
}
