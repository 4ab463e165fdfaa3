// The phrase board: layout, reveal, counting, drawing and the spoken state, with fixed metrics.
#include <gtest/gtest.h>

#include <stdexcept>

#include "CPhraseBoard.h"
#include "RuleDoubles.h"

namespace {

CPhraseBoard Laid(const std::string& phrase, const FixedMeasurer& measurer = FixedMeasurer()) {
    CPhraseBoard board;
    board.LayoutPhrase(phrase, measurer);
    return board;
}

struct Cell {
    int position;
    int left;
    int top;
};

TEST(PhraseBoardLayout, ChickenNoodleSoupWrapsBeforeSoup) {
    const CPhraseBoard board = Laid("Chicken Noodle Soup");
    ASSERT_EQ(board.PhraseLength(), 19);
    const Cell cells[] = {
        {1, 22, 47},                 // C
        {7, 124, 47},                // the n of Chicken
        {8, 141, 47},                // the first space does not wrap
        {9, 158, 47},                // Noodle continues
        {14, 243, 47}, {15, 20, 71}, // the second space wraps and takes no cell
        {16, 22, 74},                // Soup starts the second line
        {19, 73, 74},
    };
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.position);
        EXPECT_EQ(board.Left(cell.position), cell.left);
        EXPECT_EQ(board.Top(cell.position), cell.top);
    }
    EXPECT_EQ(board.NextBreakDistance(8), 8);
    EXPECT_EQ(board.NextBreakDistance(15), 4);
    EXPECT_EQ(board.Letter(2), "H");
    EXPECT_EQ(board.CountHiddenLetters(), 17);
}

TEST(PhraseBoardLayout, NextBreakDistanceCoversEveryCase) {
    struct Case {
        std::string phrase;
        int i;
        int expected;
    };
    const Case cases[] = {
        {"ABC", 1, 2},    // no break after: n - i
        {"ABC", 3, 0},    // at the end
        {"AB-CD", 1, 2},  // only a dash: d - i
        {"AB CD", 1, 3},  // only a space: s - i + 1
        {"A BC-D", 1, 1}, // space first: s - i
        {"A-BC D", 1, 2}, // dash first: d - i + 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phrase + " at " + std::to_string(c.i));
        EXPECT_EQ(Laid(c.phrase).NextBreakDistance(c.i), c.expected);
    }
}

TEST(PhraseBoardLayout, DashesAtTheStartOfALineAreOrdinaryVisibleCells) {
    const CPhraseBoard board = Laid("-AB");
    EXPECT_EQ(board.Left(1), 22);
    EXPECT_EQ(board.Top(1), 47);
    EXPECT_EQ(board.Shown(1), "-");
    EXPECT_EQ(board.Left(2), 39);
}

TEST(PhraseBoardLayout, AWrappingDashStartsTheNewLineAndTheNextCellOverlapsIt) {
    // 14 letters bring the pen to 258; the dash then estimates past 261 and wraps.
    const CPhraseBoard board = Laid("ABCDEFGHIJKLMN-OP");
    EXPECT_EQ(board.Left(15), 20);
    EXPECT_EQ(board.Top(15), 71);
    EXPECT_EQ(board.Shown(15), "-");
    EXPECT_EQ(board.Left(16), 22);
    EXPECT_EQ(board.Top(16), 74);
}

TEST(PhraseBoardLayout, FractionalMetricsRoundHalvesToEven) {
    const CPhraseBoard board = Laid("ABC", FixedMeasurer(14.5, 23.5));
    // pen x 20 -> round(36.5) = 36 -> round(52.5) = 52; line top round(43.5) = 44.
    EXPECT_EQ(board.Left(1), 22);
    EXPECT_EQ(board.Left(2), 38);
    EXPECT_EQ(board.Left(3), 54);
    EXPECT_EQ(board.Top(1), 47);
}

TEST(PhraseBoardLayout, OnlyLettersAndSpacesStartHidden) {
    const CPhraseBoard board = Laid("Don't 2 b\xE9");
    EXPECT_EQ(board.Shown(4), "'");
    EXPECT_EQ(board.Shown(6), "");  // space
    EXPECT_EQ(board.Shown(7), "2"); // digits are never guessed
    EXPECT_EQ(board.Shown(10), "\xC9") << "an accented letter is shown, upper-cased";
    EXPECT_EQ(board.CountHiddenLetters(), 5);
    EXPECT_FALSE(board.AllFound());
}

TEST(PhraseBoardReveal, MatchesWithoutRegardToCaseAndCountsEveryPosition) {
    CPhraseBoard board = Laid("Bob b");
    RevealResult result = board.RevealLetter("b");
    EXPECT_TRUE(result.found);
    EXPECT_EQ(result.count, 3);
    EXPECT_EQ(board.Shown(1), "B");
    EXPECT_EQ(board.Shown(3), "B");
    EXPECT_EQ(board.Shown(5), "B");
    EXPECT_FALSE(board.AllFound());

    result = board.RevealLetter("Q");
    EXPECT_FALSE(result.found);
    EXPECT_EQ(result.count, 0);

    board.RevealLetter("O");
    EXPECT_TRUE(board.AllFound());
    EXPECT_EQ(board.CountHiddenLetters(), 0);
}

TEST(PhraseBoardReveal, AnEmptyPhraseHasNothingToFind) {
    CPhraseBoard board = Laid("");
    EXPECT_EQ(board.PhraseLength(), 0);
    EXPECT_TRUE(board.DrawPhrase(FixedMeasurer()).empty());
    EXPECT_FALSE(board.RevealLetter("E").found);
    EXPECT_TRUE(board.AllFound());
    EXPECT_EQ(board.CountHiddenLetters(), 0);
}

TEST(PhraseBoardDraw, ShownTextIsCentredAndEveryLetterCellIsUnderlined) {
    CPhraseBoard board = Laid("Don't");
    board.RevealLetter("d");
    const std::vector<BoardGlyph> expected = {
        {22, 47, "D", Colours::Black}, // 22 + 15/2 - 15/2
        {22, 47, "_", Colours::Black}, {39, 47, "_", Colours::Black}, {56, 47, "_", Colours::Black},
        {78, 47, "'", Colours::Black}, // 73 + 7.5 - 2.5: centred, no underscore
        {90, 47, "_", Colours::Black},
    };
    EXPECT_EQ(board.DrawPhrase(FixedMeasurer()), expected);
}

TEST(PhraseBoardDraw, RedCellsDrawTheirTextRedOverABlackUnderscore) {
    CPhraseBoard board = Laid("A B");
    board.SetShown(1, "A");
    board.SetRed(1, true);
    board.SetRed(2, true); // a red space draws nothing
    const std::vector<BoardGlyph> expected = {
        {22, 47, "A", Colours::Red},
        {22, 47, "_", Colours::Black},
        {56, 47, "_", Colours::Black},
    };
    EXPECT_EQ(board.DrawPhrase(FixedMeasurer()), expected);
}

TEST(PhraseBoardProperties, GetsAreCopiesAndSetsMustMatchTheLength) {
    CPhraseBoard board = Laid("AB");
    std::vector<std::string> shown = board.PhraseLettersShown();
    ASSERT_EQ(shown.size(), 3u);
    shown[1] = "A";
    EXPECT_EQ(board.Shown(1), "") << "a get hands out an independent copy";

    board.SetPhraseLettersShown(shown);
    EXPECT_EQ(board.Shown(1), "A");
    shown[2] = "B";
    EXPECT_EQ(board.Shown(2), "") << "a set keeps its own copy";

    EXPECT_THROW(board.SetPhraseLettersRed({false, true}), std::invalid_argument);
    EXPECT_THROW(board.SetPhraseLettersShown({"", "", "", ""}), std::invalid_argument);
    EXPECT_FALSE(board.Red(1));
}

TEST(PhraseBoardSpokenState, ReadsShownCellsHiddenBlanksAndWordBreaks) {
    struct Case {
        std::string phrase;
        std::string reveal;
        int misses;
        std::string expected;
    };
    const Case cases[] = {
        {"Burqa", "BA", 2, "Category Movies: B _ _ _ A, 2 of 6 misses"},
        {"Ab  Ba", "B", 0, "Category Movies: _ B / B _, 0 of 6 misses"},
        {"Don't Stop", "", 1, "Category Movies: _ _ _ ' _ / _ _ _ _, 1 of 6 misses"},
        {"", "", 0, "Category Movies: no puzzle, 0 of 6 misses"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phrase);
        CPhraseBoard board = Laid(c.phrase);
        for (char letter : c.reveal) {
            board.RevealLetter(std::string(1, letter));
        }
        EXPECT_EQ(board.SpokenState("Movies", c.misses), c.expected);
    }
}

} // namespace
