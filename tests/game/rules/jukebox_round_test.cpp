// A round on the real jukebox: category files in a scratch folder, drawn through
// JukeboxPhraseSource.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CategoryLibrary.h"
#include "Jukebox.h"
#include "JukeboxPhraseSource.h"
#include "RandomSource.h"
#include "Round.h"
#include "RuleDoubles.h"

namespace {

class JukeboxRoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is emptied and recreated so files left by an earlier run cannot add
        // categories to the draw.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Binary mode keeps the \r\n line ends exactly as written, so the library reads CRLF
        // lines.
        std::ofstream(folder + "/Movies.pz", std::ios::binary) << "Jaws\r\nCATEGORY=ON\r\n";
        categories.Add("Movies.pz", "Movies");
        // The list is rebuilt after the category is added, as the test does again after disabling
        // it at its second step.
        jukebox.ResetList();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Members are built in declaration order, so the folder string must come before the library
    // that is constructed from it.
    const std::string folder = std::string(GALLOWBY_TEST_TMP) + "/rules-jukebox-round";
    CategoryLibrary categories{folder};
    RandomSource random{7};
    Jukebox jukebox{categories, random};
    JukeboxPhraseSource source{jukebox};
    FixedMeasurer measurer;
    FakeView view;
    Round round{source, view, measurer};
};

TEST_F(JukeboxRoundTest, DrawsFromTheEnabledCategoriesAndPlaysTheLastOneAgainWhenNoneIsLeft) {
    round.NewGame();
    EXPECT_EQ(round.CurrentPhrase(), "Jaws");
    EXPECT_EQ(view.category, "Movies");
    EXPECT_EQ(view.solveCaption, "&Solve puzzle now for 800 points");

    // With its only category disabled and the list rebuilt, the jukebox has nothing to draw; the
    // round keeps the last phrase, reports it as played again, and still enables all 26 letters.
    categories.Item("Movies")->SetEnabled(false);
    jukebox.ResetList();
    round.NewGame();
    EXPECT_EQ(round.CurrentPhrase(), "Jaws") << "what the jukebox still reports";
    EXPECT_EQ(view.category, "Movies");
    EXPECT_EQ(view.status, Round::PlayedAgainStatus().English());
    EXPECT_EQ(view.EnabledLetters(), 26);
}

} // namespace
