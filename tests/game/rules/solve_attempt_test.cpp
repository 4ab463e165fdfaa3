// The solve attempt without its dialog: the arrow, right and wrong answers, Cancel and closing.
#include <gtest/gtest.h>

#include "RuleDoubles.h"
#include "SolveAttempt.h"

namespace {

// "Abc Def" with B and E already found: A, C, D, F are hidden (positions 1, 3, 5, 7).
PhraseBoard AbcDef() {
    PhraseBoard board;
    board.LayoutPhrase("Abc Def", FixedMeasurer());
    board.RevealLetter("B");
    board.RevealLetter("E");
    return board;
}

TEST(SolveAttempt, RightLettersAreEnteredBlackAndTheBoardIsHandedBack) {
    // The arrow starts on the first hidden cell, so here it starts on position 1, the A.
    SolveAttempt attempt(AbcDef());
    EXPECT_EQ(attempt.ArrowPos(), 1);
    // Revealed letters and the space are passed over: 1 goes to 3 past the shown B, 3 to 5 past
    // the space, and 5 to 7 past the shown E. After the last hidden cell the arrow reads 0, since
    // no cell is left.
    const std::vector<int> arrowAfterEach = {3, 5, 7, 0};
    // The mixed case shows that upper and lower case are both taken as the same letter.
    const std::string typed = "aCdF";
    for (std::size_t k = 0; k < typed.size(); ++k) {
        EXPECT_FALSE(attempt.Finished());
        EXPECT_TRUE(attempt.Type(typed[k]));
        EXPECT_EQ(attempt.ArrowPos(), arrowAfterEach[k]) << "after " << typed[k];
    }
    // Result is only asserted once the attempt is finished, and then it must hold the board with
    // nothing hidden and nothing red.
    ASSERT_TRUE(attempt.Finished());
    const std::optional<PhraseBoard> result = attempt.Result();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->CountHiddenLetters(), 0);
    for (int i = 1; i <= result->PhraseLength(); ++i) {
        EXPECT_FALSE(result->Red(i)) << i;
    }
    EXPECT_FALSE(attempt.Type('Q')) << "nothing is taken once finished";
}

TEST(SolveAttempt, AWrongLetterPutsTheTrueOneThereInRedWithNoSecondTry) {
    SolveAttempt attempt(AbcDef());
    // A wrong key still counts as the answer for that cell and moves the arrow on, here from 1 to
    // 3.
    EXPECT_TRUE(attempt.Type('X'));
    EXPECT_EQ(attempt.Board().Shown(1), "A");
    EXPECT_TRUE(attempt.Board().Red(1));
    EXPECT_EQ(attempt.ArrowPos(), 3);
    EXPECT_FALSE(attempt.Board().Red(2)) << "a letter found before stays black";
}

TEST(SolveAttempt, TheBaseLetterOrAnAccentedOneAnswersForAnAccentedCell) {
    PhraseBoard board;
    // Positions run é1 t2 é3, space 4, ß5 æ6, space 7, N8 o9 e10 l11. With T, N and L revealed,
    // the hidden cells are 1, 3, 5, 6, 9 and 10, which is one cell for each of the six keys below.
    board.LayoutPhrase("\xC3\xA9t\xC3\xA9 \xC3\x9F\xC3\xA6 Noel", FixedMeasurer()); // été ßæ Noel
    board.RevealLetter("T");
    board.RevealLetter("N");
    board.RevealLetter("L");
    SolveAttempt attempt(board);
    // É by E, É by é, ß by s, Æ by Ä (another A), O by ö, E by è, an accented key counting as its
    // base letter.
    for (char32_t typed : {U'E', U'\u00E9', U's', U'\u00C4', U'\u00F6', U'\u00E8'}) {
        EXPECT_TRUE(attempt.Type(typed)) << int(typed);
    }
    ASSERT_TRUE(attempt.Finished());
    const PhraseBoard result = *attempt.Result();
    for (int i = 1; i <= result.PhraseLength(); ++i) {
        EXPECT_FALSE(result.Red(i)) << i;
    }
    EXPECT_EQ(result.Shown(1), "\xC3\x89") << "the cell shows its own letter";
    EXPECT_EQ(result.Shown(5), "\xC3\x9F");

    // A second attempt is made on the same starting board, so the wrong answer at cell 3 is judged
    // on its own.
    SolveAttempt wrong(board);
    EXPECT_TRUE(wrong.Type(U'\u00C9'));
    EXPECT_TRUE(wrong.Type(U'A'));
    EXPECT_FALSE(wrong.Board().Red(1));
    EXPECT_TRUE(wrong.Board().Red(3)) << "A is not E";
    EXPECT_EQ(wrong.Board().Shown(3), "\xC3\x89");
}

TEST(SolveAttempt, OnlyLettersAnswerAndTheFirstOneEndsCancel) {
    SolveAttempt attempt(AbcDef());
    // None of these keys is taken: a digit, space, backspace, Esc and an apostrophe, plus Ð and
    // the dotless ı. Each Type returns false and leaves the arrow where it was.
    for (char32_t key : {U'1', U' ', U'\b', U'\x1b', U'\'', U'\u00D0', U'\u0131'}) {
        EXPECT_FALSE(attempt.Type(key)) << int(key);
    }
    EXPECT_TRUE(attempt.Cancellable());
    EXPECT_STREQ(attempt.CancelButtonCaption(), "Cancel");
    EXPECT_EQ(attempt.ArrowPos(), 1);

    // The first letter that is taken ends the chance to cancel, whether it is right or wrong.
    attempt.Type('a');
    EXPECT_FALSE(attempt.Cancellable());
    EXPECT_STREQ(attempt.CancelButtonCaption(), "Too late to cancel now.");
}

TEST(SolveAttempt, ClosingBeforeTheFirstLetterIsACancel) {
    SolveAttempt attempt(AbcDef());
    // CloseRequested returning false means the close is a cancel, so there is no board to hand
    // back.
    EXPECT_FALSE(attempt.CloseRequested());
    EXPECT_FALSE(attempt.Result().has_value());
}

TEST(SolveAttempt, ClosingAfterTheFirstLetterJudgesTheRestWrong) {
    SolveAttempt attempt(AbcDef());
    attempt.Type('A');
    // Closing once a letter is in returns true and fills every hidden cell still unanswered (3, 5
    // and 7) with its true letter in red.
    EXPECT_TRUE(attempt.CloseRequested());
    ASSERT_TRUE(attempt.Finished());
    const PhraseBoard result = *attempt.Result();
    EXPECT_FALSE(result.Red(1));
    EXPECT_TRUE(result.Red(3));
    EXPECT_TRUE(result.Red(7));
    EXPECT_EQ(result.Shown(7), "F");
    EXPECT_EQ(result.CountHiddenLetters(), 0);
}

TEST(SolveAttempt, TheArrowSitsAboveItsCell) {
    SolveAttempt attempt(AbcDef());
    const SolveAttempt::Point place = attempt.ArrowPlace(FixedMeasurer());
    // The terms follow the rule the dialog test spells out: Left − W + 3 across and Top − H − 5
    // down, here worked with the fixed measurer's numbers.
    EXPECT_EQ(place.x, 22 - 15 + 3);
    EXPECT_EQ(place.y, 47 - 24 - 5);
}

} // namespace
