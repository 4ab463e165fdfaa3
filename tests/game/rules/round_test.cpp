// Rounds driven through the view double: scores, status texts, figure, the ends of a round and the
// solve attempt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <stdexcept>

#include "Round.h"
#include "RuleDoubles.h"
#include "SolveAttempt.h"

namespace {

// Maps an uppercase letter to its 0-based letter-button index, so 'A' gives 0 and 'Z' gives 25;
// any other character gives an index outside 0..25.
int IndexOf(char letter) {
    return letter - 'A';
}

// The round is built from the measurer, source and view declared above it, and members are
// initialised in declaration order, so those three must stay declared before it.
class RoundTest : public ::testing::Test {
protected:
    // Starts a round on `phrase` as the program does at startup.
    void Start(const std::string& phrase, const std::string& category = "Movies") {
        // The phrase is queued first so that the NewGame below draws it; ShowInitialState runs
        // before NewGame, in the same order as at startup.
        source.Queue(category, phrase);
        round.ShowInitialState();
        round.NewGame();
    }
    void Take(const std::string& letters) {
        // Letters are passed to IndexOf, so they must be uppercase; one click is made per
        // character, repeats included.
        for (char letter : letters) {
            round.LetterClick(IndexOf(letter));
        }
    }
    // A solve dialog that types `answers` into the hidden positions, left to right.
    void AnswerWith(const std::string& answers) { view.solveDialog = TypingSolveDialog(answers); }

    FixedMeasurer measurer;
    ScriptedSource source;
    FakeView view;
    Round round{source, view, measurer};
};

// Six hidden letters at 200 points each give the stake of 1200. The space between the words is not
// drawn, so the surface holds one glyph per letter, and the description separates the words with "
// / ".
TEST_F(RoundTest, NewGameOpensTheBoardAndOffersTheStake) {
    Start("Abc Def");
    EXPECT_EQ(view.cash, " 0");
    EXPECT_EQ(view.thisRound, " 0");
    EXPECT_EQ(view.status, "");
    EXPECT_EQ(view.category, "Movies");
    EXPECT_EQ(view.solveCaption, "&Solve puzzle now for 1200 points");
    EXPECT_TRUE(view.solveEnabled);
    EXPECT_EQ(view.EnabledLetters(), 26);
    EXPECT_EQ(view.letterColour[0], Colours::Red);
    EXPECT_EQ(view.VisibleFigureParts(), 0);
    EXPECT_TRUE(view.gallows);
    EXPECT_TRUE(view.rope);
    EXPECT_EQ(view.surface.size(), 6u) << "six underscores";
    EXPECT_EQ(view.log.back(), "round started") << "told once the round is set up";
    EXPECT_EQ(view.boardDescription, "Category Movies: _ _ _ / _ _ _, 0 of 6 misses");
}

// C takes the plain and the accented C: two positions at 50 each, so 100. S takes S and the sharp
// s: 100 more, so 200. After A only t, r and e stay hidden, so the three typed answers fill them
// left to right.
TEST_F(RoundTest, AccentedLettersScoreAndMissAsTheirBaseLetters) {
    Start("\xC3\x87"
          "a \xC3\xA7\xC3\xA0 Stra\xC3\x9F"
          "e"); // Ça çà Straße
    EXPECT_EQ(view.boardDescription, "Category Movies: _ _ / _ _ / _ _ _ _ _ _, 0 of 6 misses")
        << "every accented letter starts hidden";
    Take("C");
    EXPECT_EQ(round.TotalScore(), 100) << "50 for each of \xC3\x87 and \xC3\xA7";
    EXPECT_EQ(view.status, "2 Letters found! You get 100 points.");
    Take("S");
    EXPECT_EQ(round.TotalScore(), 200) << "S and \xC3\x9F";
    Take("A");
    EXPECT_EQ(view.status, "No money received for vowels.")
        << "an accented vowel is a vowel: \xC3\xA0 earns nothing";
    EXPECT_EQ(round.TotalScore(), 200);
    EXPECT_EQ(view.boardDescription,
              "Category Movies: \xC3\x87 A / \xC3\x87 \xC3\x80 / S _ _ A \xC3\x9F _, 0 of 6 misses")
        << "a found cell shows its own character";
    Take("O");
    EXPECT_EQ(round.Misses(), 1);
    AnswerWith("TRE");
    PressSolve(round, view);
    EXPECT_EQ(round.Phase(), RoundPhase::Won) << "E answers for the last E";
}

// B fills two positions: 2 × 50 = 100. The stake is then 2 hidden letters × 200 = 400, and the
// next letter completes the phrase.
TEST_F(RoundTest, AbBaFoundConsonantThenACompletingVowel) {
    Start("Ab Ba");
    round.LetterClick(IndexOf('B'));
    EXPECT_EQ(round.TotalScore(), 100);
    EXPECT_EQ(round.RoundScore(), 100);
    EXPECT_EQ(view.status, "2 Letters found! You get 100 points.");
    EXPECT_EQ(view.cash, " 100");
    EXPECT_EQ(view.hitSounds, 1);
    EXPECT_EQ(view.solveCaption, "&Solve puzzle now for 400 points");
    EXPECT_FALSE(view.letterEnabled[IndexOf('B')]);
    EXPECT_EQ(view.letterColour[IndexOf('B')], Colours::GreyText);
    EXPECT_EQ(view.boardDescription, "Category Movies: _ B / B _, 0 of 6 misses");

    round.LetterClick(IndexOf('A'));
    EXPECT_EQ(round.TotalScore(), 300) << "a vowel earns nothing, completing the phrase 200";
    EXPECT_EQ(view.status, "Way to GO! You get an extra 200 points for solving the puzzle!");
    EXPECT_EQ(view.hitSounds, 2);
    EXPECT_TRUE(round.RoundOver());
    EXPECT_EQ(view.solveCaption, "New Game {F2}");
    EXPECT_EQ(view.EnabledLetters(), 0);
    EXPECT_FALSE(view.gallows);
    EXPECT_FALSE(view.rope);
    EXPECT_TRUE(view.animation);
    EXPECT_TRUE(view.newGameNotice);
    EXPECT_FALSE(view.gameOver);
}

// Each case builds its own view, source and round, so neither scores nor used letters carry over
// from one case to the next. T is one hit (50), A is a vowel hit (0), E is a vowel miss (0) and Y
// is a consonant miss (-100).
TEST_F(RoundTest, StatusLineOfEachKindOfLetter) {
    struct Case {
        std::string phrase;
        char letter;
        std::string status;
        int points;
    };
    const Case cases[] = {
        {"Bat", 'T', "1 Letters found! You get 50 points.", 50},
        {"Bat", 'A', "No money received for vowels.", 0},
        {"Bat", 'E', "No money received for vowels.", 0},
        {"Bat", 'Y', "Letter not found. -100 points", -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.letter));
        FakeView freshView;
        ScriptedSource freshSource;
        freshSource.Queue("Animals", c.phrase);
        Round fresh(freshSource, freshView, measurer);
        fresh.NewGame();
        fresh.LetterClick(IndexOf(c.letter));
        EXPECT_EQ(freshView.status, c.status);
        EXPECT_EQ(fresh.TotalScore(), c.points);
        EXPECT_EQ(fresh.RoundScore(), c.points);
        // The this-round label is the score after a leading space, for example " -100".
        EXPECT_EQ(freshView.thisRound, std::string(" ").append(std::to_string(c.points)));
    }
}

// X is a consonant miss (-100) and E a vowel miss (0). Each miss shows one more figure part, and
// the two used letters leave 24 of 26 enabled.
TEST_F(RoundTest, AMissAddsTheNextFigurePartAndTheRoundGoesOn) {
    Start("Bat");
    Take("XE");
    EXPECT_EQ(round.Misses(), 2);
    EXPECT_TRUE(view.figure[0]);
    EXPECT_TRUE(view.figure[1]);
    EXPECT_FALSE(view.figure[2]);
    EXPECT_EQ(view.missSounds, 2);
    EXPECT_EQ(view.hitSounds, 0);
    EXPECT_EQ(round.TotalScore(), -100) << "the missed vowel costs nothing";
    EXPECT_EQ(view.status, "No money received for vowels.");
    EXPECT_FALSE(view.letterEnabled[IndexOf('X')]);
    EXPECT_EQ(view.EnabledLetters(), 24);
    EXPECT_FALSE(round.RoundOver());
    EXPECT_EQ(view.boardDescription, "Category Movies: _ _ _, 2 of 6 misses");
}

// A miss costs 100 for a consonant and 0 for a vowel, and the sixth miss costs 200 more. Six
// consonants give -600 - 200 = -800; five vowels and Q give -100 - 200 = -300; five consonants and
// O give -500 - 200 = -700. The status still names the last letter taken.
TEST_F(RoundTest, TheSixthMissLosesTheRound) {
    struct Case {
        std::string misses;
        int roundScore;
        std::string status;
    };
    const Case cases[] = {
        {"QWXZJK", -800, "Letter not found. -100 points"},
        {"AEIOUQ", -300, "Letter not found. -100 points"},
        {"QWXZJO", -700, "No money received for vowels."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.misses);
        FakeView freshView;
        ScriptedSource freshSource;
        freshSource.Queue("Music", "Rhythm");
        Round fresh(freshSource, freshView, measurer);
        fresh.NewGame();
        for (char letter : c.misses) {
            fresh.LetterClick(IndexOf(letter));
        }
        EXPECT_EQ(fresh.RoundScore(), c.roundScore);
        EXPECT_EQ(fresh.TotalScore(), c.roundScore);
        EXPECT_EQ(freshView.status, c.status);
        EXPECT_EQ(freshView.VisibleFigureParts(), 6);
        EXPECT_TRUE(fresh.RoundOver());
        EXPECT_TRUE(freshView.gameOver);
        EXPECT_TRUE(freshView.newGameNotice);
        EXPECT_EQ(freshView.EnabledLetters(), 0);
        EXPECT_TRUE(freshView.gallows) << "a loss keeps the gallows";
    }
}

// With B found, five misses leave the round one miss from lost, so K is the sixth. The log is
// cleared before K so that only the order of the loss steps is checked.
TEST_F(RoundTest, TheLossRevealsTheMissingLettersInRedAndTakesNoMoreLetters) {
    Start("Ab Ba");
    Take("B");
    Take("QWXZJ");
    view.log.clear();
    Take("K");
    // The revealed phrase is drawn before the loss is told (when the window lets pending events
    // run), and by then no letter can be taken.
    const std::vector<std::string> order = {"letters disabled", "draw", "round lost"};
    EXPECT_EQ(view.log, order);

    // Board positions count from 1, and the space between the words is a position: 1 A, 2 B, 3
    // space, 4 B, 5 A.
    const PhraseBoard& board = round.Board();
    EXPECT_TRUE(board.Red(1));
    EXPECT_EQ(board.Shown(1), "A");
    EXPECT_FALSE(board.Red(2)) << "letters found earlier stay black";
    EXPECT_TRUE(board.Red(3)) << "the space is marked too";
    EXPECT_EQ(board.Shown(3), " ");
    EXPECT_EQ(view.boardDescription, "Category Movies: A B / B A, 6 of 6 misses");

    // A revealed letter reaches the drawing surface in red; the coordinates come from the
    // fixture's measurer.
    const BoardGlyph redA{22, 47, "A", Colours::Red};
    EXPECT_NE(std::find(view.surface.begin(), view.surface.end(), redA), view.surface.end());

    // After the loss, a letter that would have hit and one that would have missed both change
    // nothing: no score, no figure part, and no seventh miss sound.
    const int total = round.TotalScore();
    const int parts = view.VisibleFigureParts();
    round.LetterClick(IndexOf('A'));
    round.LetterClick(IndexOf('Y'));
    EXPECT_EQ(round.TotalScore(), total);
    EXPECT_EQ(view.VisibleFigureParts(), parts);
    EXPECT_EQ(view.missSounds, 6);
}

// The handler starts a new round while the loss is still being reported. It clears itself first,
// so it runs at most once. The total of -800 is five consonant misses, the sixth miss and its 200:
// -500 - 100 - 200.
TEST_F(RoundTest, AnF2PendingDuringTheLossRevealStartsACleanRound) {
    Start("Bat");
    source.Queue("Animals", "Cat");
    Take("QWXZJ");
    view.onRoundEnded = [&](const RoundEnd&) {
        view.onRoundEnded = nullptr;
        round.NewGame();
    };
    Take("K");
    EXPECT_EQ(round.TotalScore(), -800) << "the lost round was scored in full";
    EXPECT_EQ(round.RoundScore(), 0) << "nothing of it leaks into the new round";
    EXPECT_EQ(round.CurrentPhrase(), "Cat");
    EXPECT_FALSE(view.gameOver);
    EXPECT_FALSE(round.RoundOver());
    EXPECT_EQ(view.solveCaption, "&Solve puzzle now for 600 points");
    EXPECT_EQ(view.EnabledLetters(), 26);
}

// The second B is ignored: 100 is one take of two positions. Indices -1 and 26 are outside the 26
// buttons and leave the score as it was.
TEST_F(RoundTest, AUsedLetterIsNotTakenTwice) {
    Start("Bob");
    Take("BB");
    EXPECT_EQ(round.TotalScore(), 100);
    EXPECT_EQ(view.hitSounds, 1);
    round.LetterClick(-1);
    round.LetterClick(26);
    EXPECT_EQ(round.TotalScore(), 100);
}

// Rome has four hidden letters, so the stake is 4 × 200 = 800 and the surface holds four glyphs.
TEST_F(RoundTest, NewGameKeepsTheTotalAndResetsEverythingElse) {
    Start("Ab Ba");
    source.Queue("Places", "Rome");
    Take("B");
    Take("A"); // a win: animation, no gallows
    ASSERT_EQ(round.TotalScore(), 300);
    round.NewGame();
    EXPECT_EQ(round.TotalScore(), 300);
    EXPECT_EQ(round.RoundScore(), 0);
    EXPECT_EQ(view.cash, " 300") << "the total label keeps its value";
    EXPECT_EQ(view.thisRound, " 0");
    EXPECT_FALSE(view.animation);
    EXPECT_TRUE(view.gallows);
    EXPECT_TRUE(view.rope);
    EXPECT_FALSE(view.newGameNotice);
    EXPECT_EQ(view.status, "");
    EXPECT_EQ(view.category, "Places");
    EXPECT_EQ(view.EnabledLetters(), 26);
    EXPECT_EQ(view.letterColour[IndexOf('B')], Colours::Red);
    EXPECT_EQ(view.surface.size(), 4u) << "the old board was cleared";
    EXPECT_EQ(view.solveCaption, "&Solve puzzle now for 800 points");
}

// Two consonant misses cost 200. Starting a new game before the round ends charges nothing more
// and clears the figure and the miss count.
TEST_F(RoundTest, AbandoningALostRoundCostsNothingMore) {
    Start("Bat");
    source.Queue("Animals", "Cat");
    Take("QW");
    round.NewGame();
    EXPECT_EQ(round.TotalScore(), -200);
    EXPECT_EQ(view.VisibleFigureParts(), 0);
    EXPECT_EQ(round.Misses(), 0);
    EXPECT_FALSE(view.gameOver);
}

// The gallows step throws. Every other step of starting the round still runs, and the exception's
// message appears in the status.
TEST_F(RoundTest, AFailingStepDoesNotStopTheStartOfARound) {
    view.onShowGallows = [] { throw std::runtime_error("no picture"); };
    Start("Bat");
    EXPECT_EQ(view.EnabledLetters(), 26);
    EXPECT_EQ(view.solveCaption, "&Solve puzzle now for 600 points");
    EXPECT_EQ(view.surface.size(), 3u);
    EXPECT_TRUE(view.solveEnabled);
    EXPECT_EQ(round.Phase(), RoundPhase::Playing);
    EXPECT_EQ(view.status,
              "Part of this round could not be set up (no picture). Press F2 to start another.")
        << "the failure is told, not swallowed";

    // With the hook cleared, the next round starts whole, and the failure status is replaced by an
    // empty one.
    view.onShowGallows = nullptr;
    source.Queue("Movies", "Cat");
    round.NewGame();
    EXPECT_EQ(view.status, "") << "a round that starts whole tells of no failure";
}

// The phase a round is in, and the Solve caption that follows it.
TEST_F(RoundTest, ThePhaseFollowsTheRoundAndTheSolveCaptionFollowsThePhase) {
    struct Case {
        const char* what;
        std::function<void()> play;
        RoundPhase phase;
        std::string caption;
    };
    // The cases share the fixture's round, and each one queues Bat and starts a new game. A case
    // that begins while the previous round is still in play abandons that round. CDEFGH misses all
    // six letters of Bat, E as a vowel miss.
    const Case cases[] = {
        {"a round in play", [this] { Take("B"); }, RoundPhase::Playing,
         "&Solve puzzle now for 400 points"},
        {"won by letters", [this] { Take("BAT"); }, RoundPhase::Won, "New Game {F2}"},
        {"lost by misses", [this] { Take("CDEFGH"); }, RoundPhase::Lost, "New Game {F2}"},
        {"won by solving",
         [this] {
             AnswerWith("bat");
             PressSolve(round, view);
         },
         RoundPhase::Won, "New Game {F2}"},
        {"lost by solving",
         [this] {
             AnswerWith("bit");
             PressSolve(round, view);
         },
         RoundPhase::Lost, "New Game {F2}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        source.Queue("Movies", "Bat");
        round.NewGame();
        ASSERT_EQ(round.Phase(), RoundPhase::Playing);
        c.play();
        EXPECT_EQ(round.Phase(), c.phase);
        EXPECT_EQ(view.solveCaption, c.caption);
        EXPECT_EQ(round.RoundOver(), c.phase != RoundPhase::Playing);
    }
    // Bat has three hidden letters, hence the stake of 600.
    round.NewGame(); // the source has nothing left: the last phrase it reports is played again
    EXPECT_EQ(round.Phase(), RoundPhase::Playing);
    EXPECT_EQ(view.solveCaption, "&Solve puzzle now for 600 points");

    FakeView freshView;
    ScriptedSource dry;
    // A round whose source has never reported a phrase has nothing to replay, so it goes straight
    // to NothingToPlay.
    Round fresh(dry, freshView, measurer);
    fresh.NewGame(); // nothing was ever drawn
    EXPECT_EQ(fresh.Phase(), RoundPhase::NothingToPlay);
    EXPECT_EQ(freshView.solveCaption, "New Game {F2}");
}

// "Abc Def" with B and E found: A, C, D and F hidden, a stake of 800. The answers are typed into
// a copy of the board by the test's own dialog, or by the solve dialog's attempt itself.
TEST_F(RoundTest, ASolveAttemptWinsOrLosesTheStake) {
    // A b c space D e f: with B and E found, positions 1, 3, 5 and 7 stay hidden. The stake is 4 ×
    // 200 = 800; a right solve gains 800 + 200 = 1000 and a wrong one loses 800.
    struct Case {
        const char* what;
        std::string typed;
        bool throughTheAttempt;
        int points;
        std::string status;
    };
    const std::string won =
        "Way to GO! You get 800 points and an extra 200 points for solving the puzzle!";
    const std::string lost = "Unable to complete the Puzzle -800 points.";
    const Case cases[] = {
        {"every letter right", "acdf", false, 1000, won},
        {"one wrong letter fails the whole attempt", "xcdf", false, -800, lost},
        {"right, through the attempt", "aCdF", true, 1000, won},
        {"the last letter wrong, through the attempt", "acdX", true, -800, lost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeView freshView;
        ScriptedSource freshSource;
        freshSource.Queue("Movies", "Abc Def");
        Round fresh(freshSource, freshView, measurer);
        fresh.NewGame();
        fresh.LetterClick(IndexOf('B'));
        fresh.LetterClick(IndexOf('E'));
        ASSERT_EQ(freshView.solveCaption, "&Solve puzzle now for 800 points");
        const int before = fresh.TotalScore();
        bool solveDisabledWhileOpen = false;
        // While the dialog is open, the Solve button must be disabled and the attempt not yet
        // marked cancelled; the flag records that state for the check below.
        freshView.solveDialog = [&](const PhraseBoard& board) {
            solveDisabledWhileOpen = !freshView.solveEnabled && !fresh.SolveCancelled();
            if (c.throughTheAttempt) {
                SolveAttempt attempt(board);
                for (const char key : c.typed) {
                    attempt.Type(key);
                }
                return attempt.Result();
            }
            // The test's own dialog reveals every hidden position on a copy of the board and marks
            // it red where the typed letter, uppercased, differs from the phrase letter. Positions
            // count from 1 up to PhraseLength.
            PhraseBoard copy = board;
            std::size_t next = 0;
            for (int i = 1; i <= copy.PhraseLength(); ++i) {
                if (copy.IsHidden(i)) {
                    const char typed = static_cast<char>(std::toupper(c.typed[next++]));
                    copy.SetShown(i, copy.Letter(i));
                    copy.SetRed(i, std::string(1, typed) != copy.Letter(i));
                }
            }
            return std::optional<PhraseBoard>(copy);
        };
        PressSolve(fresh, freshView);

        const bool solved = c.points > 0;
        EXPECT_TRUE(solveDisabledWhileOpen);
        EXPECT_EQ(fresh.TotalScore() - before, c.points);
        EXPECT_EQ(freshView.status, c.status);
        EXPECT_EQ(freshView.animation, solved);
        EXPECT_EQ(freshView.gameOver, !solved);
        EXPECT_TRUE(freshView.newGameNotice);
        EXPECT_TRUE(fresh.RoundOver());
        EXPECT_EQ(freshView.solveCaption, "New Game {F2}");
        EXPECT_TRUE(freshView.solveEnabled);
        EXPECT_EQ(freshView.EnabledLetters(), 0);
        // Red exactly where a wrong letter went in; the letters found before stay black.
        const int hidden[] = {1, 3, 5, 7};
        for (std::size_t k = 0; k < 4; ++k) {
            const char typed = static_cast<char>(std::toupper(c.typed[k]));
            EXPECT_EQ(fresh.Board().Red(hidden[k]),
                      std::string(1, typed) != fresh.Board().Letter(hidden[k]))
                << "position " << hidden[k];
        }
        EXPECT_FALSE(fresh.Board().Red(2));
        EXPECT_EQ(freshView.log.back(), solved ? "round won by solving" : "round lost by solving")
            << "the end is told last, as a solve's";
    }
}

// A consonant that completes the phrase earns its 50 a position and the 200 for solving.
TEST_F(RoundTest, AConsonantThatCompletesThePhraseEarnsItsPointsAndTheBonus) {
    // O is a vowel miss (0). B then fills both B positions and completes the phrase: 2 × 50 + 200
    // = 300.
    Start("Bob");
    Take("O");
    ASSERT_EQ(round.TotalScore(), 0);
    Take("B");
    EXPECT_EQ(round.TotalScore(), 2 * 50 + 200);
    EXPECT_EQ(round.RoundScore(), 300);
    EXPECT_EQ(view.cash, " 300");
    EXPECT_EQ(view.status, "Way to GO! You get an extra 200 points for solving the puzzle!");
    EXPECT_EQ(view.hitSounds, 2);
    EXPECT_TRUE(round.RoundOver());
    EXPECT_TRUE(view.animation);
}

// Abc Def with B found leaves A, C, D, E and F hidden (5 letters) and 25 letters enabled.
TEST_F(RoundTest, CancellingTheSolveDialogChangesNothing) {
    Start("Abc Def");
    Take("B");
    const std::string caption = view.solveCaption;
    const std::string status = view.status;
    const int total = round.TotalScore();
    PressSolve(round, view); // the double's dialog cancels
    EXPECT_EQ(view.solveDialogs, 1);
    EXPECT_TRUE(round.SolveCancelled());
    EXPECT_TRUE(view.solveEnabled);
    EXPECT_EQ(view.solveCaption, caption);
    EXPECT_EQ(view.status, status);
    EXPECT_EQ(round.TotalScore(), total);
    EXPECT_EQ(round.Board().CountHiddenLetters(), 5);
    EXPECT_EQ(view.EnabledLetters(), 25);
    round.LetterClick(IndexOf('C'));
    EXPECT_EQ(round.TotalScore(), total + 50) << "the round goes on";
}

// An answer counts only for the solve asked for, once: not unasked, not twice, and not on the
// round a New Game started meanwhile.
TEST_F(RoundTest, OnlyTheSolveAskedForIsAnswered) {
    // The right answer is built from the board of the round in play. It is handed to AnswerSolve
    // before any solve was asked, then again after a New Game drew Xyz.
    Start("Abc");
    source.Queue("Places", "Xyz");
    const std::optional<PhraseBoard> right = TypingSolveDialog("abc")(round.Board());
    round.AnswerSolve(right);
    EXPECT_EQ(round.Phase(), RoundPhase::Playing) << "never asked";

    round.SolveClick();
    ASSERT_TRUE(view.solveAsked);
    round.NewGame();
    round.AnswerSolve(right);
    EXPECT_EQ(round.Phase(), RoundPhase::Playing) << "asked on the round before";
    EXPECT_EQ(round.CurrentPhrase(), "Xyz");
    EXPECT_EQ(round.TotalScore(), 0);

    // This dialog returns no board, which counts as a cancel.
    view.solveDialog = [](const PhraseBoard&) { return std::optional<PhraseBoard>(); };
    PressSolve(round, view);
    ASSERT_TRUE(round.SolveCancelled());
    round.AnswerSolve(TypingSolveDialog("xyz")(round.Board()));
    EXPECT_EQ(round.Phase(), RoundPhase::Playing) << "already answered by a cancel";
    EXPECT_EQ(round.TotalScore(), 0);
}

// Only the first two of six hidden letters get answers, so the whole stake of 6 × 200 = 1200 is
// lost. Every position is then revealed; position 3 was left unanswered and turns red, while
// position 2 was answered right and stays black.
TEST_F(RoundTest, LettersTheDialogLeftUnansweredCountAsWrong) {
    Start("Abc Def");
    AnswerWith("ab"); // closed after two of six letters, both right
    PressSolve(round, view);
    EXPECT_EQ(round.TotalScore(), -1200);
    EXPECT_EQ(view.status, "Unable to complete the Puzzle -1200 points.");
    EXPECT_EQ(round.Board().CountHiddenLetters(), 0);
    EXPECT_TRUE(round.Board().Red(3));
    EXPECT_FALSE(round.Board().Red(2));
}

// Once the round is over, Solve acts as New Game and opens no dialog; Oslo's four hidden letters
// make the stake 800.
TEST_F(RoundTest, TheSolveButtonStartsANewRoundOnceTheRoundIsOver) {
    Start("Ab");
    source.Queue("Places", "Oslo");
    Take("BA");
    ASSERT_TRUE(round.RoundOver());
    PressSolve(round, view);
    EXPECT_EQ(view.solveDialogs, 0);
    EXPECT_EQ(round.CurrentPhrase(), "Oslo");
    EXPECT_EQ(view.solveCaption, "&Solve puzzle now for 800 points");
    EXPECT_EQ(round.RoundScore(), 0);
}

// A puzzle without letters ("1984") has nothing to find: a letter is taken as on any board, a miss
// (a consonant costs 100, a vowel nothing), and then the board holds no hidden letter, so the
// round is won with the 200. Solve needs no dialog and wins the 200 with a stake of 0.
TEST_F(RoundTest, APuzzleWithoutLettersTakesALetterAsAMissAndThenWins) {
    // 1984 has no hidden letter, so the stake is 0. K is a consonant miss (-100) and the win adds
    // 200, so 100; E is a vowel miss (0), so 200; Solve gains the stake of 0 plus 200.
    struct Case {
        const char* press;
        int points;
        int misses;
        std::string status;
    };
    const Case cases[] = {
        {"a consonant", -100 + 200, 1,
         "Way to GO! You get an extra 200 points for solving the puzzle!"},
        {"a vowel", 200, 1, "Way to GO! You get an extra 200 points for solving the puzzle!"},
        {"Solve", 200, 0,
         "Way to GO! You get 0 points and an extra 200 points for solving the puzzle!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        FakeView freshView;
        ScriptedSource freshSource;
        freshSource.Queue("Books", "1984");
        Round fresh(freshSource, freshView, measurer);
        fresh.NewGame();
        EXPECT_EQ(freshView.solveCaption, "&Solve puzzle now for 0 points");
        const std::string press = c.press;
        // The case's description picks the action: the Solve button, E as the vowel, or K as the
        // consonant.
        if (press == "Solve") {
            PressSolve(fresh, freshView);
        } else {
            fresh.LetterClick(IndexOf(press == "a vowel" ? 'E' : 'K'));
        }
        EXPECT_EQ(fresh.RoundScore(), c.points);
        EXPECT_EQ(fresh.TotalScore(), c.points);
        EXPECT_EQ(freshView.status, c.status);
        EXPECT_EQ(fresh.Misses(), c.misses);
        EXPECT_EQ(freshView.missSounds, c.misses);
        EXPECT_EQ(freshView.VisibleFigureParts(), 0) << "the win takes the figure away";
        EXPECT_EQ(freshView.solveDialogs, 0) << "no empty solve dialog";
        EXPECT_TRUE(fresh.RoundOver());
        EXPECT_TRUE(freshView.animation);
        EXPECT_EQ(freshView.EnabledLetters(), 0);
    }
}

// The fixture's source has nothing queued, so this round has no phrase. The letters taken below
// change neither score nor figure.
TEST_F(RoundTest, AnEmptyJukeboxTellsThePlayerAndTakesNoLetter) {
    round.ShowInitialState();
    round.NewGame();
    EXPECT_EQ(view.status, Round::NothingToPlayStatus().English());
    EXPECT_NE(view.status.find("Categories menu"), std::string::npos);
    EXPECT_EQ(view.category, "");
    EXPECT_EQ(round.Board().PhraseLength(), 0);
    EXPECT_EQ(view.EnabledLetters(), 0);
    Take("AB");
    EXPECT_EQ(round.TotalScore(), 0);
    EXPECT_EQ(view.missSounds, 0);
    EXPECT_EQ(view.VisibleFigureParts(), 0);

    // Once the categories are mended, Enter on the Solve button starts a real round.
    EXPECT_EQ(view.solveCaption, "New Game {F2}");
    // Once a phrase is queued, pressing Solve acts as New Game: it opens no dialog and starts a
    // full round.
    source.Queue("Places", "Oslo");
    PressSolve(round, view);
    EXPECT_EQ(view.solveDialogs, 0);
    EXPECT_EQ(view.category, "Places");
    EXPECT_EQ(view.EnabledLetters(), 26);
    EXPECT_EQ(view.status, "");
}

// O is a vowel, so it earns nothing. The next NewGame finds the source empty, replays Oslo with
// all four letters hidden again, and sets the played-again status.
TEST_F(RoundTest, AJukeboxThatRunsDryPlaysTheLastPhraseItReportsAgainAndSaysSo) {
    Start("Oslo", "Places");
    Take("O");
    round.NewGame(); // nothing queued any more
    EXPECT_EQ(round.CurrentPhrase(), "Oslo");
    EXPECT_EQ(view.category, "Places");
    EXPECT_EQ(round.Board().PhraseLength(), 4);
    EXPECT_EQ(round.Board().CountHiddenLetters(), 4) << "a new round on it";
    EXPECT_EQ(view.EnabledLetters(), 26);
    EXPECT_EQ(view.solveCaption, "&Solve puzzle now for 800 points");
    EXPECT_EQ(view.status, Round::PlayedAgainStatus().English());
    EXPECT_NE(view.status.find("Categories menu"), std::string::npos);
    Take("S");
    EXPECT_EQ(round.RoundScore(), 50) << "it plays as any round";
}

// 200 letters at 200 points each give a stake of 40000, above 32767, the largest signed 16-bit
// value; 163 letters give 32600, the last stake below it. The first answer, W, is wrong, so the
// whole stake is lost.
TEST_F(RoundTest, TheStakeDoesNotWrapPastOneHundredSixtyThreeLetters) {
    Start(std::string(200, 'Q'));
    EXPECT_EQ(round.Stake(), 40000);
    EXPECT_EQ(view.solveCaption, "&Solve puzzle now for 40000 points");
    AnswerWith("W" + std::string(199, 'Q'));
    PressSolve(round, view);
    EXPECT_EQ(round.TotalScore(), -40000);
    EXPECT_EQ(view.status, "Unable to complete the Puzzle -40000 points.");
    EXPECT_EQ(view.thisRound, " -40000");
}

// This test builds its own round on a measurer whose failing flag can be switched on. B is one hit
// of 50 on Abc Def.
TEST(RoundFailure, APhraseTooBigToLayOutEndsInAnEmptyBoardNotAHalfOne) {
    FailingMeasurer measurer;
    ScriptedSource source;
    FakeView view;
    Round round(source, view, measurer);
    source.Queue("Movies", "Abc Def");
    source.Queue("Songs", "A much longer phrase");
    round.ShowInitialState();
    round.NewGame();
    round.LetterClick(IndexOf('B'));
    ASSERT_EQ(round.TotalScore(), 50);

    // The flag is on only during the NewGame that lays out the second phrase, and is switched off
    // right after it.
    measurer.failing = true; // the next phrase's arrays do not fit in memory
    round.NewGame();
    measurer.failing = false;
    EXPECT_EQ(round.Board().PhraseLength(), 0) << "neither the old board nor a half-made new one";
    // The empty board still holds one entry in its shown-letters list.
    EXPECT_EQ(round.Board().PhraseLettersShown().size(), 1u);
    EXPECT_EQ(round.CurrentPhrase(), "");
    EXPECT_EQ(view.category, "");
    EXPECT_EQ(view.status, Round::TooBigToPlayStatus().English());
    EXPECT_EQ(view.EnabledLetters(), 0);
    EXPECT_EQ(view.solveCaption, "New Game {F2}");
    EXPECT_TRUE(view.solveEnabled);
    // On the empty board a letter is ignored, so the earlier 50 stays the total.
    round.LetterClick(IndexOf('C'));
    EXPECT_EQ(round.TotalScore(), 50);

    source.Queue("Places", "Oslo");
    PressSolve(round, view); // Enter draws the next phrase
    EXPECT_EQ(round.CurrentPhrase(), "Oslo");
    EXPECT_EQ(view.EnabledLetters(), 26);
    EXPECT_EQ(view.status, "");
}

} // namespace
