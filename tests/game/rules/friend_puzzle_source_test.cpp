// A puzzle typed for a friend: played once as a whole round, scores and record and all, between
// draws from the library, which it leaves alone.
#include <gtest/gtest.h>

#include "FriendPuzzleSource.h"
#include "Round.h"
#include "RuleDoubles.h"

namespace {

class FriendPuzzleTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.onRoundEnded = [this](const RoundEnd& end) {
            record.CountRound(end.category, end.outcome, end.Solved(), end.totalScore);
        };
    }
    void Type(const std::string& letters) {
        for (const char letter : letters) {
            round.LetterClick(letter - 'A');
        }
    }

    ScriptedSource library;
    FriendPuzzleSource source{library};
    FixedMeasurer measurer;
    FakeView view;
    Round round{source, view, measurer};
    PlayRecord record;
};

TEST_F(FriendPuzzleTest, IsPlayedOnceAsAWholeRoundThenTheLibraryDrawsAgain) {
    library.Queue("Movies", "Jaws");
    library.Queue("Songs", "Help");
    round.NewGame();
    EXPECT_EQ(round.CurrentPhrase(), "Jaws");

    source.PlayNext("Bob Cab", "Guess Who");
    round.NewGame();
    EXPECT_EQ(round.CurrentPhrase(), "Bob Cab");
    EXPECT_EQ(view.category, "Guess Who");
    Type("BCOA");
    EXPECT_EQ(round.Phase(), RoundPhase::Won);
    // B three times and C once at 50 a place, the vowels free, 200 for the last letter.
    EXPECT_EQ(round.RoundScore(), 4 * 50 + 200);
    EXPECT_EQ(record.Won(), 1u);
    EXPECT_EQ(record.Categories().at("Guess Who").wins, 1u);

    round.NewGame();
    EXPECT_EQ(round.CurrentPhrase(), "Help") << "the library's next, none skipped";
    EXPECT_EQ(view.category, "Songs");
}

TEST_F(FriendPuzzleTest, WhenTheLibraryHasNothingToDrawThePuzzleStillPlays) {
    source.PlayNext("Abc", "Friends");
    round.NewGame();
    EXPECT_EQ(round.Phase(), RoundPhase::Playing);
    EXPECT_EQ(round.CurrentPhrase(), "Abc");
    EXPECT_EQ(view.status, "");

    // Nothing after it: the source keeps what it last handed out, as a library does.
    round.NewGame();
    EXPECT_EQ(round.CurrentPhrase(), "Abc");
    EXPECT_EQ(view.status, Round::PlayedAgainStatus().English());
}

} // namespace
