// What a screen reader is given to say about a round: one text per action, holding the status line
// and where a letter was found or how many misses are left, the round's end with the answer, and
// the board and the scores on request.
#include <gtest/gtest.h>

#include <map>

#include "RoundNarrator.h"
#include "RuleDoubles.h"

#include "Round.h"

namespace {

// Maps a capital letter to the zero-based index LetterClick takes: 'A' gives 0 and 'C' gives 2. It
// only holds for 'A' to 'Z'.
int IndexOf(char letter) {
    return letter - 'A';
}

// What the narrator handed to the screen reader: one text an action, or none; more than one is
// shown joined by " | ", so that a test expecting one text fails on it.
class Heard {
public:
    // The sink captures this Heard object, so it must outlive the narrator that calls it. The
    // fixture keeps that order by declaring heard before narrator.
    Speech Sink() {
        return [this](const std::string& text) { said_.push_back(text); };
    }
    // What was said since the last call.
    std::string Take() {
        // Only the first text is added without the separator, so "a" and "b" become "a | b".
        // Clearing the list lets the next Take see only newer texts.
        std::string text;
        for (const std::string& said : said_) {
            text += (text.empty() ? "" : " | ") + said;
        }
        said_.clear();
        return text;
    }

private:
    std::vector<std::string> said_;
};

// Members are built in declaration order: the measurer, source and view come before the round that
// holds references to them, and heard comes before the narrator that takes its sink.
class RoundNarratorTest : public ::testing::Test {
protected:
    std::string NewGame(const std::string& phrase) {
        source.Queue("Movies", phrase);
        round.NewGame();
        return heard.Take();
    }
    std::string Letter(char letter) {
        round.LetterClick(IndexOf(letter));
        return heard.Take();
    }
    // With no solveDialog set on the view, the solve is cancelled, which is what the first Solve
    // in the cancelling test expects.
    std::string Solve() {
        PressSolve(round, view);
        return heard.Take();
    }
    // The solve dialog answers the hidden letters with `typed`, in order.
    void AnswerWith(const std::string& typed) {
        // Positions are counted from 1, and each hidden one takes the next typed letter, with at()
        // throwing if too few letters are typed. The dialog shows the true letter and marks it red
        // when the typed one differs. For "Bob Cab" after B, the hidden letters are O, C and A, so
        // "OCA" marks none red and "OXA" marks C red.
        view.solveDialog = [typed](const PhraseBoard& board) {
            PhraseBoard copy = board;
            std::size_t next = 0;
            for (int i = 1; i <= copy.PhraseLength(); ++i) {
                if (copy.IsHidden(i)) {
                    const std::string answer(1, typed.at(next++));
                    copy.SetShown(i, copy.Letter(i));
                    copy.SetRed(i, answer != copy.Letter(i));
                }
            }
            return std::optional<PhraseBoard>(copy);
        };
    }

    FixedMeasurer measurer;
    ScriptedSource source;
    FakeView view;
    Round round{source, view, measurer};
    Heard heard;
    RoundNarrator narrator{round, heard.Sink()};
};

TEST_F(RoundNarratorTest, ANewRoundTellsTheCategoryTheShapeAndTheStake) {
    EXPECT_EQ(NewGame("Bob Cab"),
              "New round. Category Movies. 2 words: 3 and 3 letters. Solve puzzle now for 1200 "
              "points.");
}

// No phrase is queued, so the new game has nothing to draw and only its status line is said.
TEST_F(RoundNarratorTest, NothingToDrawIsToldByItsStatusLineAlone) {
    round.NewGame();
    EXPECT_EQ(heard.Take(), Round::NothingToPlayStatus().English());
}

TEST_F(RoundNarratorTest, EachLetterIsToldOnceWithItsStatusAndItsEffect) {
    NewGame("Bob Cab");
    // The score trace: three Bs give 150, Z costs 100 (down to 50), C adds 50, and completing the
    // phrase with A adds 200, for 300 in all. Vowels earn nothing, but a missing vowel still
    // counts as a miss. A repeated letter, or a letter after the end, is said without any status
    // line.
    const std::pair<char, std::string> steps[] = {
        {'B', "3 Letters found! You get 150 points. B: word 1, letters 1 and 3; word 2, letter 3."},
        {'Z', "Letter not found. -100 points. Z is not in the puzzle. 1 miss, 5 left."},
        {'E', "No money received for vowels. E is not in the puzzle. 2 misses, 4 left."},
        {'O', "No money received for vowels. O: word 1, letter 2."},
        {'B', "B was already tried."},
        {'C', "1 Letters found! You get 50 points. C: word 2, letter 1."},
        {'A', "No money received for vowels. A: word 2, letter 2. Way to GO! You get an extra 200 "
              "points for solving the puzzle! Round won. This round 300 points, total 300. The "
              "answer: Bob Cab."},
        {'D', "The round is over. Press Enter for a new game."},
    };
    for (const auto& [letter, spoken] : steps) {
        SCOPED_TRACE(letter);
        EXPECT_EQ(Letter(letter), spoken);
    }
}

TEST_F(RoundNarratorTest, TheSixthMissToldWithTheLossAndTheWholeAnswer) {
    NewGame("Bob Cab");
    for (char letter : std::string("ZQXWV")) {
        Letter(letter);
    }
    // The sixth miss states no misses left and ends the round with the answer.
    EXPECT_EQ(Letter('Y'), "Letter not found. -100 points. Y is not in the puzzle. 6 misses. Round "
                           "lost. This round -800 points, total -800. The answer: Bob Cab.");
}

// Each case gets fresh objects so that its total starts at 0. After B is worth 150, a right solve
// adds 600 and 200 (950), while a wrong one subtracts 600 (150 − 600 = −450). Taking the heard
// texts before pressing drops the new-round and B texts.
TEST_F(RoundNarratorTest, ASolveIsToldWithItsOutcome) {
    struct Case {
        const char* typed;
        std::string spoken;
    };
    const Case cases[] = {
        {"OCA", "Way to GO! You get 600 points and an extra 200 points for solving the puzzle! "
                "Round won. This round 950 points, total 950. The answer: Bob Cab."},
        {"OXA", "Unable to complete the Puzzle -600 points. Round lost. This round -450 points, "
                "total -450. The answer: Bob Cab."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FakeView freshView;
        ScriptedSource freshSource;
        Round freshRound(freshSource, freshView, measurer);
        Heard freshHeard;
        RoundNarrator freshNarrator(freshRound, freshHeard.Sink());
        freshSource.Queue("Movies", "Bob Cab");
        freshRound.NewGame();
        freshRound.LetterClick(IndexOf('B'));
        const std::string typed = c.typed;
        freshView.solveDialog = [typed](const PhraseBoard& board) {
            PhraseBoard copy = board;
            std::size_t next = 0;
            for (int i = 1; i <= copy.PhraseLength(); ++i) {
                if (copy.IsHidden(i)) {
                    copy.SetShown(i, copy.Letter(i));
                    copy.SetRed(i, std::string(1, typed.at(next++)) != copy.Letter(i));
                }
            }
            return std::optional<PhraseBoard>(copy);
        };
        freshHeard.Take();
        PressSolve(freshRound, freshView);
        EXPECT_EQ(freshHeard.Take(), c.spoken);
    }
}

TEST_F(RoundNarratorTest, ACancelledSolveSaysTheRoundGoesOnAndSolveAfterTheEndIsANewRound) {
    NewGame("Bob Cab");
    EXPECT_EQ(Solve(), "Solving cancelled. The round goes on.");
    // With no letter tried yet, all six letters are hidden and typed right, so this solve ends the
    // round. A Solve after the end starts the next queued round instead of opening the dialog.
    AnswerWith("BOBCAB");
    Solve();
    source.Queue("Songs", "Hey Jude");
    EXPECT_EQ(Solve(), "New round. Category Songs. 2 words: 3 and 4 letters. Solve puzzle now for "
                       "1400 points.");
}

TEST_F(RoundNarratorTest, TheBoardAndTheScoresOnRequest) {
    NewGame("Bob Cab");
    EXPECT_EQ(narrator.BoardText(),
              "Category Movies. blank blank blank, blank blank blank. 0 of 6 misses. No letters "
              "tried yet.");
    Letter('Z');
    Letter('B');
    Letter('E');
    // Tried letters are listed in alphabetical order, not the order played (Z, B, E). Both Z and E
    // are misses, so 2 of 6.
    EXPECT_EQ(narrator.BoardText(),
              "Category Movies. B blank B, blank blank B. 2 of 6 misses. Tried B, E and Z.");
    // 150 for the Bs minus 100 for Z gives 50. After the "OCA" solve, 50 + 600 + 200 gives 850.
    EXPECT_EQ(narrator.ScoresText(),
              "This round 50 points, total 50. Solve puzzle now for 600 points.");
    AnswerWith("OCA");
    Solve();
    EXPECT_EQ(narrator.ScoresText(),
              "This round 850 points, total 850. The round is over. Press Enter for a new game.");
    EXPECT_EQ(narrator.BoardText(),
              "Category Movies. B O B, C A B. 2 of 6 misses. The round is over.");
}

TEST(RoundNarratorTexts, TheShapeOfAPuzzle) {
    // Runs of spaces still separate just two words. An apostrophe is not a letter and is shown
    // from the start, so "Don't" has 4 letters and its shape adds the shown pattern.
    const std::pair<std::string, std::string> cases[] = {
        {"Casablanca", "1 word: 10 letters."},
        {"A", "1 word: 1 letter."},
        {"Bob Cab", "2 words: 3 and 3 letters."},
        {"The Big Lebowski", "3 words: 3, 3 and 8 letters."},
        {"Ab  Cd", "2 words: 2 and 2 letters."},
        {"Don't Stop",
         "2 words: 4 and 4 letters. Shown: blank blank blank ' blank, blank blank blank blank."},
    };
    const FixedMeasurer measurer;
    for (const auto& [phrase, shape] : cases) {
        SCOPED_TRACE(phrase);
        PhraseBoard board;
        board.LayoutPhrase(phrase, measurer);
        EXPECT_EQ(RoundNarrator::ShapeText(board), shape);
    }
}

TEST(RoundNarratorTexts, TheSolveDialogsArrowAndAnswers) {
    PhraseBoard board;
    board.LayoutPhrase("Don't Stop", FixedMeasurer());
    board.RevealLetter("O");
    // The arrow's place counts letters only: the "t" after the apostrophe is the word's 4th.
    EXPECT_EQ(RoundNarrator::ArrowText(board, 5),
              "Arrow at word 1, letter 4: blank O blank ' blank.");
    // Position 6 is the space, so position 7 is the first letter of word 2.
    EXPECT_EQ(RoundNarrator::ArrowText(board, 7),
              "Arrow at word 2, letter 1: blank blank O blank.");
    board.SetShown(1, "D");
    board.SetShown(3, "N");
    board.SetRed(3, true);
    // The typed letter is said in capitals. Position 1 is not red, so it is right; red position 3
    // also names the board's letter.
    EXPECT_EQ(RoundNarrator::AnswerText(board, 1, 'd'), "D right.");
    EXPECT_EQ(RoundNarrator::AnswerText(board, 3, 'm'), "M wrong, it was N.");
}

TEST(RoundNarratorTexts, AnAccentedLetterIsSaidAsTheBoardShowsIt) {
    PhraseBoard before;
    before.LayoutPhrase("Caf\xC3\xA9 No\xC3\xABl", FixedMeasurer()); // Café Noël
    PhraseBoard after = before;
    after.RevealLetter("E");
    // Revealing "E" also reveals the accented forms of E in both words.
    EXPECT_EQ(RoundNarrator::FoundText(before, after, "E"),
              "E: word 1, letter 4; word 2, letter 3.");
    EXPECT_EQ(RoundNarrator::PatternText(after),
              "blank blank blank \xC3\x89, blank blank \xC3\x8B blank");
    EXPECT_EQ(RoundNarrator::ShapeText(before), "2 words: 4 and 4 letters.")
        << "accented letters are letters, not shown from the start";
    after.SetShown(1, "C");
    after.SetShown(6, "N");
    after.SetRed(6, true);
    // A right answer is said as the board shows it, so a plain typed 'e' at the accented position
    // is said with its accent. A wrong answer says the typed letter in capitals and then the
    // board's letter.
    EXPECT_EQ(RoundNarrator::AnswerText(after, 4, U'e'), "\xC3\x89 right.");
    EXPECT_EQ(RoundNarrator::AnswerText(after, 6, U'\u00E9'), "\xC3\x89 wrong, it was N.");
}

// Every join and every full stop the narrator adds comes from the translations: a language that
// lists, separates or ends sentences otherwise says it its own way.
TEST(RoundNarratorTexts, TheJoinsAndStopsAreWordedLikeEveryOtherText) {
    const std::map<std::string, std::string> marks = {
        {"%1, %2", "%1 ,, %2"},
        {"%1; %2", "%1 ;; %2"},
        {"%1 %2", "%1_%2"},
        {"%1 and %2", "%2 & %1"}, // another order than English
    };
    // Patterns listed in marks get their marked form, and every other text falls back to English,
    // so each mark in the results shows where a join came from.
    const Wording wording = [&marks](const PlayerText& text) {
        const auto mark = marks.find(text.source);
        return mark == marks.end() ? text.English() : PlayerText::Fill(mark->second, text.values);
    };
    PhraseBoard before;
    before.LayoutPhrase("Caf\xC3\xA9 No\xC3\xABl Ete", FixedMeasurer());
    PhraseBoard after = before;
    after.RevealLetter("E");
    // Word 3 "Ete" has E at letters 1 and 3. The marked "and" pattern puts its second value first,
    // which gives "3 & 1".
    EXPECT_EQ(RoundNarrator::FoundText(before, after, "E", wording),
              "E: word 1, letter 4 ;; word 2, letter 3 ;; word 3, letters 3 & 1.");
    EXPECT_EQ(RoundNarrator::PatternText(after, wording),
              "blank_blank_blank_\xC3\x89 ,, blank_blank_\xC3\x8B_blank ,, E_blank_E");
    EXPECT_EQ(RoundNarrator::ShapeText(before, wording), "3 words: 3 & 4 ,, 4 letters.");
    PhraseBoard dont;
    dont.LayoutPhrase("Don't", FixedMeasurer());
    // The shape sentence and the "Shown:" sentence are joined by the space pattern too, so the
    // marked form shows "_" between them.
    EXPECT_EQ(RoundNarrator::ShapeText(dont, wording),
              "1 word: 4 letters._Shown: blank_blank_blank_'_blank.");
}

} // namespace
