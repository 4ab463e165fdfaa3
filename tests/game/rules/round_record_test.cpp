// What a round tells its record at its end: won, lost or given up, whether the solve dialog won
// it, and the run's total then.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <vector>

#include "PlayRecord.h"
#include "Round.h"
#include "RuleDoubles.h"

namespace {

struct Ended {
    std::string category;
    PlayRecord::Outcome outcome;
    bool solved;
    std::int64_t total;
    bool operator==(const Ended&) const = default;
};

void PrintTo(const Ended& e, std::ostream* out) {
    *out << e.category << " " << static_cast<int>(e.outcome) << (e.solved ? " solved " : " ")
         << e.total;
}

class RoundRecordTest : public ::testing::Test {
protected:
    RoundRecordTest() {
        view.onRoundEnded = [this](const RoundEnd& end) {
            ended.push_back({end.category, end.outcome, end.Solved(), end.totalScore});
        };
        source.Queue("Movies", "Abc Def");
        source.Queue("Places", "Ghi");
        source.Queue("Movies", "Abc");
        round.ShowInitialState();
        round.NewGame();
    }
    void Take(const std::string& letters) {
        for (char letter : letters) {
            round.LetterClick(letter - 'A');
        }
    }
    // A solve dialog that types `answers` into the hidden positions, left to right.
    void SolveWith(const std::string& answers) {
        view.solveDialog = TypingSolveDialog(answers);
        PressSolve(round, view);
    }

    FixedMeasurer measurer;
    ScriptedSource source;
    FakeView view;
    Round round{source, view, measurer};
    std::vector<Ended> ended;
};

using Outcome = PlayRecord::Outcome;

TEST_F(RoundRecordTest, AWinByLettersIsWonNotSolved) {
    Take("ABCDEF");
    EXPECT_EQ(ended, (std::vector<Ended>{{"Movies", Outcome::Won, false, 400}}));
}

TEST_F(RoundRecordTest, AWinInTheSolveDialogIsSolved) {
    Take("B");
    SolveWith("acdef");
    EXPECT_EQ(ended, (std::vector<Ended>{{"Movies", Outcome::Won, true, 50 + 1000 + 200}}));
}

TEST_F(RoundRecordTest, SixMissesAndAFailedSolveAreLost) {
    Take("XZQJKW");
    round.NewGame();
    SolveWith("ghx");
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[0].outcome, Outcome::Lost);
    EXPECT_EQ(ended[1], (Ended{"Places", Outcome::Lost, false, ended[0].total - 600}));
}

TEST_F(RoundRecordTest, ANewGameGivesUpARoundOnlyOnceALetterWasTaken) {
    round.NewGame(); // nothing taken yet: not a round played
    EXPECT_TRUE(ended.empty());
    Take("G");
    round.NewGame();
    EXPECT_EQ(ended, (std::vector<Ended>{{"Places", Outcome::GivenUp, false, 50}}));
    // A round already over is not given up again.
    Take("ABC");
    round.NewGame();
    EXPECT_EQ(ended.size(), 2u);
}

} // namespace
