// The phrase board: layout, reveal, counting, drawing and the spoken state, with fixed metrics.
#include <gtest/gtest.h>

#include <fstream>
#include <new>
#include <stdexcept>

#include "PhraseBoard.h"
#include "RuleDoubles.h"

namespace {

PhraseBoard Laid(const std::string& phrase, const FixedMeasurer& measurer = FixedMeasurer()) {
    PhraseBoard board;
    board.LayoutPhrase(phrase, measurer);
    return board;
}

struct Cell {
    int position;
    int left;
    int top;
};

// The cells step 17 apart (15 wide plus 2) from x 22, so position 7 is 22 + 6 × 17 = 124 and
// position 14 is 243; the second line's cells sit 27 lower, at 74.
TEST(PhraseBoardLayout, ChickenNoodleSoupWrapsBeforeSoup) {
    const PhraseBoard board = Laid("Chicken Noodle Soup");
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
    // At the space in position 8 the next space is at 15, so the result is 15 − 8 + 1 = 8;
    // position 15 has no break after it, so the result is 19 − 15 = 4.
    EXPECT_EQ(board.NextBreakDistance(8), 8);
    EXPECT_EQ(board.NextBreakDistance(15), 4);
    EXPECT_EQ(board.Letter(2), "H");
    // 19 cells less the two spaces leave 17 hidden letters.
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
    const PhraseBoard board = Laid("-AB");
    EXPECT_EQ(board.Left(1), 22);
    EXPECT_EQ(board.Top(1), 47);
    EXPECT_EQ(board.Shown(1), "-");
    EXPECT_EQ(board.Left(2), 39);
}

// The 14 letters take the pen from 20 to 20 + 14 × 17 = 258.
TEST(PhraseBoardLayout, AWrappingDashStartsTheNewLineAndTheNextCellOverlapsIt) {
    // 14 letters bring the pen to 258; the dash then estimates past 261 and wraps.
    const PhraseBoard board = Laid("ABCDEFGHIJKLMN-OP");
    EXPECT_EQ(board.Left(15), 20);
    EXPECT_EQ(board.Top(15), 71);
    EXPECT_EQ(board.Shown(15), "-");
    EXPECT_EQ(board.Left(16), 22);
    EXPECT_EQ(board.Top(16), 74);
}

// A half rounds to the even neighbour, so 36.5 gives 36, not 37; each cell still starts 2 right of
// the pen.
TEST(PhraseBoardLayout, FractionalMetricsRoundHalvesToEven) {
    const PhraseBoard board = Laid("ABC", FixedMeasurer(14.5, 23.5));
    // pen x 20 -> round(36.5) = 36 -> round(52.5) = 52; line top round(43.5) = 44.
    EXPECT_EQ(board.Left(1), 22);
    EXPECT_EQ(board.Left(2), 38);
    EXPECT_EQ(board.Left(3), 54);
    EXPECT_EQ(board.Top(1), 47);
}

TEST(PhraseBoardLayout, OnlyLettersAndSpacesStartHidden) {
    // Of the 13 cells, D, o, n, t, b and the accented letter start hidden, which gives 6; the
    // apostrophe, the digit and the two other letters are shown from the start.
    const PhraseBoard board = Laid("Don't 2 b\xC3\xA9 \xCE\xA9\xC3\x90"); // ... bé ΩÐ
    EXPECT_EQ(board.PhraseLength(), 13) << "a cell a character, not a byte";
    EXPECT_EQ(board.Shown(4), "'");
    EXPECT_EQ(board.Shown(6), "");  // space
    EXPECT_EQ(board.Shown(7), "2"); // digits are never guessed
    EXPECT_EQ(board.Shown(10), "") << "an accented letter is a letter";
    EXPECT_EQ(board.Shown(12), "\xCE\xA9") << "a Greek letter is none of the game's";
    EXPECT_EQ(board.Shown(13), "\xC3\x90") << "nor is an eth, which stands for no A..Z";
    EXPECT_EQ(board.CountHiddenLetters(), 6);
    EXPECT_FALSE(board.AllFound());
}

// The cells as the player sees them: a shown cell's character, "_" for a hidden letter, a space
// for a space.
std::string Seen(const PhraseBoard& board) {
    // The conditional nests to the right, so a hidden cell wins first; a space's Shown is empty,
    // and without the middle branch the word gaps would disappear from the result.
    std::string seen;
    for (int i = 1; i <= board.PhraseLength(); ++i) {
        seen += board.IsHidden(i) ? "_" : board.Letter(i) == " " ? " " : board.Shown(i);
    }
    return seen;
}

struct AccentCase {
    const char* what;
    const char* phrase;  // UTF-8
    const char* letters; // pressed in turn
    int found;           // positions the last letter shows
    const char* seen;    // the board afterwards
};

// GoogleTest uses this overload to name a parameter in its messages, so a failure prints the
// case's description instead of its raw bytes.
void PrintTo(const AccentCase& c, std::ostream* out) {
    *out << c.what;
}

class PhraseBoardAccents : public ::testing::TestWithParam<AccentCase> {};

TEST_P(PhraseBoardAccents, AnAccentedLetterIsHiddenUntilItsBaseLetterAndThenShowsItself) {
    const AccentCase& c = GetParam();
    PhraseBoard board = Laid(c.phrase);
    EXPECT_FALSE(board.AllFound());
    // Only the result of the last press is kept, so `found` in each case counts what the final
    // letter revealed.
    RevealResult result;
    for (const char* letter = c.letters; *letter != '\0'; ++letter) {
        result = board.RevealLetter(std::string(1, *letter));
    }
    EXPECT_EQ(result.count, c.found);
    EXPECT_EQ(Seen(board), c.seen);
}

// Some literals are split because a hex escape takes every hex digit that follows it; an "e" or
// "C" written straight after \x9F or \x89 would become part of the escape.
const AccentCase kAccentCases[] = {
    {"E shows E, \xC3\x89 and \xC3\x8B", "Caf\xC3\xA9 No\xC3\xABl", "E", 2,
     "___\xC3\x89 __\xC3\x8B_"},
    {"every accented form of each vowel",
     "\xC3\xA0\xC3\xA1\xC3\xA2\xC3\xA3\xC3\xA4\xC3\xA5 \xC3\xAC\xC3\xAD\xC3\xAE\xC3\xAF "
     "\xC3\xB2\xC3\xB3\xC3\xB4\xC3\xB5\xC3\xB6\xC3\xB8 \xC3\xB9\xC3\xBA\xC3\xBB\xC3\xBC",
     "AIOU", 4,
     "\xC3\x80\xC3\x81\xC3\x82\xC3\x83\xC3\x84\xC3\x85 \xC3\x8C\xC3\x8D\xC3\x8E\xC3\x8F "
     "\xC3\x92\xC3\x93\xC3\x94\xC3\x95\xC3\x96\xC3\x98 \xC3\x99\xC3\x9A\xC3\x9B\xC3\x9C"},
    {"\xC3\x9F by S, and it keeps its own form",
     "Stra\xC3\x9F"
     "e",
     "S", 2, "S___\xC3\x9F_"},
    {"\xC3\x86 by A and \xC5\x92 by O, one cell each", "\xC3\x86sop \xC5\x93uvre", "AO", 2,
     "\xC3\x86_O_ \xC5\x92____"},
    {"mixed case, a lower-case letter pressed",
     "\xC3\x89"
     "COLE \xC3\xA9"
     "cole",
     "e", 4, "\xC3\x89___E \xC3\x89___E"},
    {"\xC3\x87 \xC3\x91 \xC3\x9D \xC5\xB8 \xC5\xA0 \xC5\xBD",
     "\xC3\xA7\xC3\xB1\xC3\xBD\xC3\xBF\xC5\xA1\xC5\xBE", "CNYSZ", 1,
     "\xC3\x87\xC3\x91\xC3\x9D\xC5\xB8\xC5\xA0\xC5\xBD"},
    {"a base letter the phrase lacks finds nothing", "Caf\xC3\xA9", "U", 0, "____"},
    {"A..Z alone as before", "Bob b", "b", 3, "B_B B"},
};

// One test is generated for each entry of kAccentCases.
INSTANTIATE_TEST_SUITE_P(Cases, PhraseBoardAccents, ::testing::ValuesIn(kAccentCases));

// A lower-case press matches both cases and shows the upper-case form, so the lower-case b at
// position 5 reads "B".
TEST(PhraseBoardReveal, MatchesWithoutRegardToCaseAndCountsEveryPosition) {
    PhraseBoard board = Laid("Bob b");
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

// With no cells there is nothing left to find, so AllFound is true while a reveal finds nothing.
TEST(PhraseBoardReveal, AnEmptyPhraseHasNothingToFind) {
    PhraseBoard board = Laid("");
    EXPECT_EQ(board.PhraseLength(), 0);
    EXPECT_TRUE(board.DrawPhrase(FixedMeasurer()).empty());
    EXPECT_FALSE(board.RevealLetter("E").found);
    EXPECT_TRUE(board.AllFound());
    EXPECT_EQ(board.CountHiddenLetters(), 0);
}

// Each shown cell draws its text first and then its underscore; a hidden letter draws only the
// underscore, and the apostrophe draws only its text. Cell 4 starts at 22 + 3 × 17 = 73.
TEST(PhraseBoardDraw, ShownTextIsCentredAndEveryLetterCellIsUnderlined) {
    PhraseBoard board = Laid("Don't");
    board.RevealLetter("d");
    const std::vector<BoardGlyph> expected = {
        {22, 47, "D", Colours::Black}, // 22 + 15/2 - 15/2
        {22, 47, "_", Colours::Black}, {39, 47, "_", Colours::Black}, {56, 47, "_", Colours::Black},
        {78, 47, "'", Colours::Black}, // 73 + 7.5 - 2.5: centred, no underscore
        {90, 47, "_", Colours::Black},
    };
    EXPECT_EQ(board.DrawPhrase(FixedMeasurer()), expected);
}

// The space in cell 2 still takes a cell at 39 because it does not wrap, so B's underscore lands
// at 56; only the text is red, and every underscore stays black.
TEST(PhraseBoardDraw, RedCellsDrawTheirTextRedOverABlackUnderscore) {
    PhraseBoard board = Laid("A B");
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

// The arrays are 1-based with an unused slot 0, so a two-cell board has three entries, and any
// array of another size is refused.
TEST(PhraseBoardProperties, GetsAreCopiesAndSetsMustMatchTheLength) {
    PhraseBoard board = Laid("AB");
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
    // The refused red array left cell 1 as it was.
    EXPECT_FALSE(board.Red(1));
    // A cell shows nothing or its own character: the board keeps no other text.
    EXPECT_THROW(board.SetPhraseLettersShown({"", "A", "Z"}), std::invalid_argument);
    EXPECT_THROW(board.SetShown(2, "A"), std::invalid_argument);
    EXPECT_EQ(board.Shown(2), "") << "a refused set changes nothing";
    board.SetShown(2, "B");
    EXPECT_EQ(board.PhraseLettersShown(), (std::vector<std::string>{"", "A", "B"}));
}

// Hidden cells read "_", shown characters read as themselves, and a run of spaces reads as a
// single " / "; an empty phrase reads "no puzzle".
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
        PhraseBoard board = Laid(c.phrase);
        for (char letter : c.reveal) {
            board.RevealLetter(std::string(1, letter));
        }
        EXPECT_EQ(board.SpokenState("Movies", c.misses).English(), c.expected);
    }
}

// --- Layout within the board's area ------------------------------------------------------------

// The main window's board: cells must end left of the gallows picture and above the Solve button.
constexpr BoardArea kBoard{346, 254};
// Three sizes of the fixed metrics: 15 x 24 (the design size), 11 x 18, 7 x 12.
const FixedFont& ThreeSizes() {
    // A function-local static is built once and outlives every call, so Fitted's default argument
    // and the boards laid out with it can refer to it. Index 0 is the largest size.
    static const FixedFont font{FixedMeasurer(15, 24), FixedMeasurer(11, 18), FixedMeasurer(7, 12)};
    return font;
}

PhraseBoard Fitted(const std::string& phrase, BoardArea area = kBoard,
                   const BoardFont& font = ThreeSizes()) {
    PhraseBoard board;
    board.LayoutPhrase(phrase, font, area);
    return board;
}

// Every visible cell ends left of the area's right edge; unless the board runs at its smallest
// size, every cell also ends above its bottom.
void ExpectWithin(const PhraseBoard& board, BoardArea area, const BoardFont& font) {
    // "X" is neither a space nor an apostrophe, so its width is the letter width of the board's
    // chosen size.
    const TextMeasurer& size = font.AtSize(board.FontSize());
    // The smallest size is exempt from the bottom check because a phrase too tall even at that
    // size is allowed to run below the area.
    const bool last = board.FontSize() == font.SizeCount() - 1;
    for (int i = 1; i <= board.PhraseLength(); ++i) {
        if (board.Letter(i) == " ") {
            continue;
        }
        ASSERT_LE(board.Left(i) + size.TextWidth("X"), area.right) << "cell " << i;
        if (!last) {
            ASSERT_LE(board.Top(i) + size.TextHeight("X"), area.bottom) << "cell " << i;
        }
    }
}

// When the design layout already fits, fitting keeps size 0 and every position unchanged.
TEST(PhraseBoardFit, APhraseThatFitsKeepsTheDesignLayoutExactly) {
    const std::string phrases[] = {
        "Chicken Noodle Soup",
        "-AB",
        "ABCDEFGHIJKLMN-OP",
        "Don't Stop",
        "Wake Me Up Before You Go-Go",
        "A  B",
        "Ab Cd Ef Gh Ij Kl Mn Op Qr St Uv Wx Yz",
        "",
    };
    for (const std::string& phrase : phrases) {
        SCOPED_TRACE(phrase);
        const PhraseBoard design = Laid(phrase);
        const PhraseBoard fitted = Fitted(phrase);
        EXPECT_EQ(fitted.FontSize(), 0);
        EXPECT_EQ(fitted.PhraseLettersLeft(), design.PhraseLettersLeft());
        EXPECT_EQ(fitted.PhraseLettersTop(), design.PhraseLettersTop());
    }
}

TEST(PhraseBoardFit, ALineBreaksWhereItsCellsWouldCrossTheRightEdge) {
    // The design's estimate (pen 105 + 16 spaces of 5 + 2 x 16 = 217) keeps the second word on
    // the first line, where its cells would run to x = 394, past the edge at 346.
    const std::string phrase = "Abcde Abcdefghijklmnop";
    // Position 22 at the design rule is 22 + 21 × 17 = 379 and ends at 394.
    EXPECT_EQ(Laid(phrase).Left(22), 379) << "the design's rule alone";
    const PhraseBoard board = Fitted(phrase);
    EXPECT_EQ(board.FontSize(), 0);
    EXPECT_EQ(board.Left(5), 90);
    EXPECT_EQ(board.Left(6), 20) << "the space takes no cell";
    EXPECT_EQ(board.Top(6), 71);
    EXPECT_EQ(board.Left(7), 22);
    EXPECT_EQ(board.Top(7), 74);
    // On the new line position 22 is the 16th cell: 22 + 15 × 17 = 277, ending at 292, inside 346.
    EXPECT_EQ(board.Left(22), 277);
    ExpectWithin(board, kBoard, ThreeSizes());
}

// On one line position 22 would end at 22 + 21 × 17 + 15 = 394, so the line breaks after the dash.
// The dash ends at 158 + 15 = 173 and stays on the first line, unlike the wrapping dash in the
// design-rule test.
TEST(PhraseBoardFit, ADashThatStillFitsEndsItsLineAndTheNextWordStartsTheNext) {
    const PhraseBoard board = Fitted("Abcdefgh-Ijklmnopqrstu");
    EXPECT_EQ(board.FontSize(), 0);
    EXPECT_EQ(board.Left(9), 158);
    EXPECT_EQ(board.Top(9), 47);
    EXPECT_EQ(board.Shown(9), "-");
    EXPECT_EQ(board.Left(10), 22);
    EXPECT_EQ(board.Top(10), 74);
    ExpectWithin(board, kBoard, ThreeSizes());
}

// The cell step is the width plus 2: 22 W end at 394 at size 0 but at 22 + 21 × 13 + 11 = 306 at
// size 1; 30 W end at 22 + 29 × 13 + 11 = 399 at size 1 and at 290 at size 2.
TEST(PhraseBoardFit, APhraseTooBigForTheBoardShrinksStepByStep) {
    struct Case {
        std::string name;
        std::string phrase;
        int size;
    };
    std::string eightLines; // eight lines of one 12-letter word each at the design size
    for (int line = 0; line < 8; ++line) {
        eightLines += line == 0 ? "" : " ";
        eightLines += "Abcdefghijkl";
    }
    const Case cases[] = {
        {"a word longer than a line", std::string(22, 'W'), 1},
        {"too tall", eightLines, 1},
        {"a word longer than a line even at 11 wide", std::string(30, 'W'), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PhraseBoard board = Fitted(c.phrase);
        EXPECT_EQ(board.FontSize(), c.size);
        ExpectWithin(board, kBoard, ThreeSizes());
        const auto glyphs = board.DrawPhrase(ThreeSizes().AtSize(board.FontSize()));
        ASSERT_FALSE(glyphs.empty());
        // The glyph's size field carries the font index the layout chose.
        EXPECT_EQ(glyphs.front().size, c.size) << "drawn in the size it was laid out in";
    }
}

// Cell 36 starts at 22 + 35 × 9 = 337 and ends at 344; cell 37 would end at 353, past 346, so the
// word splits there.
TEST(PhraseBoardFit, APhraseTooBigEvenAtTheSmallestSizeRunsBelowAndSplitsOnlyWhatIsTooLong) {
    // 7 wide cells in steps of 9: 36 to a line.
    const PhraseBoard word = Fitted(std::string(60, 'W'));
    EXPECT_EQ(word.FontSize(), 2);
    EXPECT_EQ(word.Top(36), word.Top(1));
    EXPECT_EQ(word.Left(37), 22);
    EXPECT_GT(word.Top(37), word.Top(36));
    ExpectWithin(word, kBoard, ThreeSizes());

    std::string many;
    for (int i = 0; i < 400; ++i) {
        many += i == 0 ? "" : " ";
        many += "Quick-Fox";
    }
    // 400 hyphenated words cannot fit even at size 2, yet the right-edge check still holds and the
    // tops never go back up.
    const PhraseBoard board = Fitted(many);
    EXPECT_EQ(board.FontSize(), 2);
    ExpectWithin(board, kBoard, ThreeSizes());
    EXPECT_GT(board.Top(board.PhraseLength()) + 12, kBoard.bottom) << "it runs below: it scrolls";
    for (int i = 2; i <= board.PhraseLength(); ++i) {
        ASSERT_GE(board.Top(i), board.Top(i - 1)) << "cells go down the board in order";
    }
}

// Each pass appends 9 ASCII characters, so the loop stops at 2,000,007. One byte is one cell here,
// so the length equals the string's size. The test limits layout to about linear time over the
// phrase.
TEST(PhraseBoardFit, AMillionCharactersOfShortWordsAreLaidOutInOnePass) {
    // Each break used to rescan the rest of the phrase: this took hours.
    std::string phrase;
    while (phrase.size() < 2'000'000) {
        phrase += "ab cd ef ";
    }
    const PhraseBoard design = Laid(phrase);
    EXPECT_EQ(design.Top(1), 47);
    // Position 3 is a space and the next one is at 6, which gives 6 − 3 + 1 = 4.
    EXPECT_EQ(design.NextBreakDistance(3), 4);
    const PhraseBoard fitted = Fitted(phrase);
    EXPECT_EQ(fitted.FontSize(), 2);
    EXPECT_EQ(fitted.PhraseLength(), static_cast<int>(phrase.size()));
}

// --- Failures ------------------------------------------------------------------------------------

TEST(PhraseBoardFailure, ALayoutThatRunsOutOfMemoryLeavesTheBoardAsItWas) {
    // Both layout entry points are checked: the design rule with the failing metrics directly, and
    // the area rule with them wrapped in a font.
    for (const bool fitted : {false, true}) {
        SCOPED_TRACE(fitted ? "within an area" : "design rule");
        PhraseBoard board = Laid("Abc Def");
        board.RevealLetter("B");
        FailingMeasurer failing;
        failing.failing = true;
        const SingleSizeFont font(failing);
        if (fitted) {
            EXPECT_THROW(board.LayoutPhrase("Longer phrase", font, kBoard), std::bad_alloc);
        } else {
            EXPECT_THROW(board.LayoutPhrase("Longer phrase", failing), std::bad_alloc);
        }
        // The old "Abc Def" survives: 7 cells, an 8-entry array because it is 1-based, and the
        // revealed B. Position 5 is at 22 + 4 × 17 = 90, and 6 letters less B leave 5 hidden.
        ASSERT_EQ(board.PhraseLength(), 7);
        EXPECT_EQ(board.PhraseLettersLeft().size(), 8u);
        EXPECT_EQ(board.Letter(7), "F");
        EXPECT_EQ(board.Shown(2), "B");
        EXPECT_EQ(board.Left(5), 90);
        EXPECT_EQ(board.CountHiddenLetters(), 5);
        // Seven glyphs: an underscore for each of the six letters plus the text of the shown B.
        EXPECT_EQ(board.DrawPhrase(FixedMeasurer()).size(), 7u);
    }
}

} // namespace
