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
    SolveAttempt attempt(AbcDef());
    EXPECT_EQ(attempt.ArrowPos(), 1);
    const std::vector<int> arrowAfterEach = {3, 5, 7, 0};
    const std::string typed = "aCdF";
    for (std::size_t k = 0; k < typed.size(); ++k) {
        EXPECT_FALSE(attempt.Finished());
        EXPECT_TRUE(attempt.Type(typed[k]));
        EXPECT_EQ(attempt.ArrowPos(), arrowAfterEach[k]) << "after " << typed[k];
    }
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
    EXPECT_TRUE(attempt.Type('X'));
    EXPECT_EQ(attempt.Board().Shown(1), "A");
    EXPECT_TRUE(attempt.Board().Red(1));
    EXPECT_EQ(attempt.ArrowPos(), 3);
    EXPECT_FALSE(attempt.Board().Red(2)) << "a letter found before stays black";
}

TEST(SolveAttempt, OnlyLettersAnswerAndTheFirstOneEndsCancel) {
    SolveAttempt attempt(AbcDef());
    for (char key : {'1', ' ', '\b', '\x1b', '\'', '\xE9'}) {
        EXPECT_FALSE(attempt.Type(key)) << int(key);
    }
    EXPECT_TRUE(attempt.Cancellable());
    EXPECT_STREQ(attempt.CancelButtonCaption(), "Cancel");
    EXPECT_EQ(attempt.ArrowPos(), 1);

    attempt.Type('a');
    EXPECT_FALSE(attempt.Cancellable());
    EXPECT_STREQ(attempt.CancelButtonCaption(), "Too late to cancel now.");
}

TEST(SolveAttempt, ClosingBeforeTheFirstLetterIsACancel) {
    SolveAttempt attempt(AbcDef());
    EXPECT_FALSE(attempt.CloseRequested());
    EXPECT_FALSE(attempt.Result().has_value());
}

TEST(SolveAttempt, ClosingAfterTheFirstLetterJudgesTheRestWrong) {
    SolveAttempt attempt(AbcDef());
    attempt.Type('A');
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
    EXPECT_EQ(place.x, 22 - 15 + 3);
    EXPECT_EQ(place.y, 47 - 24 - 5);
}

} // namespace
