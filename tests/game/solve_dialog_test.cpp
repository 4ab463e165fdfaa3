// The solve dialog on its own, driven by key events: cancelling, closing mid-attempt, a phrase too
// long for the design size, a board with nothing hidden, and an instruction line kept whole.
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "BoardMeasurer.h"
#include "PhraseView.h"
#include "Twips.h"
#include "WindowMetrics.h"
#include "window_test_support.h"

using namespace windowtest;

namespace {

// Boards are laid out with the same measurer the dialog is given, so the cell places the dialog
// computes match the board's own layout.
struct SolveDialogTest : ::testing::Test {
    PhraseBoard Board(const std::string& phrase) {
        PhraseBoard board;
        board.LayoutPhrase(phrase, measurer);
        return board;
    }
    // Runs the dialog modally, lets `drive` act in its loop, and returns it afterwards.
    std::unique_ptr<SolveDialog> Run(const PhraseBoard& board,
                                     std::function<void(SolveDialog&)> drive,
                                     bool* reached = nullptr) {
        // The dialog is built before the driver is registered, so the driver acts on this dialog
        // once exec starts its modal loop.
        auto dialog = std::make_unique<SolveDialog>(board, measurer);
        WhenSolveDialogOpens(std::move(drive), reached);
        // exec blocks until the dialog closes. A board with nothing hidden returns without
        // showing, and the driver never runs.
        dialog->exec();
        QCoreApplication::processEvents(); // the driver never outlives the test
        return dialog;
    }
    // The measurer uses the board font from the window metrics, the same font the game window uses
    // for its board.
    BoardMeasurer measurer{WindowMetrics::BoardFont()};
};

// Fractional metrics, so that rounding shows: every character 14.5 pixels wide but a space (5),
// every text 23.5 high.
class HalfPixelMeasurer : public TextMeasurer {
public:
    // With these widths, "Ab-c Cd" puts each letter's Left 32 pixels apart across a space (14.5 +
    // 5 + 14.5 and similar), which keeps the halves of a pixel in every sum.
    double TextWidth(std::string_view text) const override {
        double width = 0;
        for (const char c : text) {
            width += c == ' ' ? 5 : 14.5;
        }
        return width;
    }
    double TextHeight(std::string_view) const override { return 23.5; }
};

// Positions are 1-based and run to PhraseLength inclusive, and spaces and punctuation count among
// them.
int RedCount(const PhraseBoard& board) {
    int red = 0;
    for (int i = 1; i <= board.PhraseLength(); ++i) {
        red += board.Red(i) ? 1 : 0;
    }
    return red;
}

TEST_F(SolveDialogTest, EscOrTheCloseButtonBeforeTheFirstLetterCancels) {
    // Esc and the window's close both run before any letter is typed, so either one must end as a
    // cancel.
    for (const bool useEsc : {true, false}) {
        SCOPED_TRACE(useEsc ? "Esc" : "close");
        auto dialog = Run(Board("Abc"), [useEsc](SolveDialog& d) {
            if (useEsc) {
                QTest::keyClick(&d, Qt::Key_Escape);
            } else {
                d.close();
            }
            // Checking inside the driver shows the key or close hid the dialog at once, not only
            // after exec returned.
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_TRUE(dialog->Cancelled());
    }
}

// Cancel itself, before the first letter: clicked, or pressed with Space or Enter.
TEST_F(SolveDialogTest, TheCancelButtonCancelsByClickSpaceOrEnter) {
    // With key 0 the button is clicked. Any other key is pressed on the button after it is given
    // focus.
    for (const int key : {0, int(Qt::Key_Space), int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        SCOPED_TRACE(key);
        bool closed = false;
        auto dialog = Run(Board("Abc"), [&](SolveDialog& d) {
            if (key == 0) {
                Named<QPushButton>(d, "cmdCancel")->click();
            } else {
                Named<QPushButton>(d, "cmdCancel")->setFocus();
                QTest::keyClick(Named<QPushButton>(d, "cmdCancel"), static_cast<Qt::Key>(key));
            }
            // This is recorded inside the loop because after exec returns the dialog is hidden in
            // every case.
            closed = !d.isVisible();
        });
        EXPECT_TRUE(closed);
        EXPECT_TRUE(dialog->Cancelled());
        EXPECT_FALSE(dialog->Result().has_value());
    }
}

TEST_F(SolveDialogTest, AfterTheFirstLetterEscIsIgnoredAndClosingJudgesTheRestWrong) {
    bool stillOpenAfterEsc = false;
    auto dialog = Run(Board("Abc Def"), [&](SolveDialog& d) {
        // Typing "a" answers the first hidden cell, A, correctly. That one letter already disables
        // Cancel and changes its caption.
        TypeInDialog(d, "a");
        EXPECT_EQ(Named<QPushButton>(d, "cmdCancel")->text(), "Too late to cancel now.");
        EXPECT_FALSE(Named<QPushButton>(d, "cmdCancel")->isEnabled());
        // Once Cancel is disabled, Esc must leave the dialog open. Only the close on the next line
        // ends it.
        QTest::keyClick(&d, Qt::Key_Escape);
        stillOpenAfterEsc = d.isVisible();
        d.close();
    });
    EXPECT_TRUE(stillOpenAfterEsc);
    ASSERT_FALSE(dialog->Cancelled()) << "a close after the first letter is never a cancel";
    const PhraseBoard& result = *dialog->Result();
    EXPECT_FALSE(result.Red(1)) << "the A was typed right";
    // None of "Abc Def" was revealed, so six letters were hidden. One was typed right and the
    // remaining five were filled in red.
    EXPECT_EQ(RedCount(result), 5) << "b, c, d, e, f were never answered: wrong, so never solved";
    EXPECT_EQ(result.CountHiddenLetters(), 0);
}

TEST_F(SolveDialogTest, ABoardWithNothingHiddenIsHandedBackWithoutShowing) {
    PhraseBoard board = Board("Ab");
    board.RevealLetter("A");
    board.RevealLetter("B");
    // reached starts true so the check below passes only if the run writes false back through the
    // pointer.
    bool reached = true;
    auto dialog = Run(
        board, [](SolveDialog&) {}, &reached);
    EXPECT_FALSE(reached) << "no modal dialog was shown";
    ASSERT_FALSE(dialog->Cancelled());
    EXPECT_EQ(RedCount(*dialog->Result()), 0);
}

TEST_F(SolveDialogTest, APhraseTooLongForTheDesignSizeStaysAnswerableToTheLastLetter) {
    // Sixty words of "Quick" with single spaces make 359 positions, far more than one board line
    // at the design size.
    std::string phrase;
    for (int word = 0; word < 60; ++word) {
        phrase += word == 0 ? "" : " ";
        phrase += "Quick";
    }
    const PhraseBoard board = Board(phrase);
    bool arrowAlwaysInView = true;
    auto dialog = Run(board, [&](SolveDialog& d) {
        // The dialog keeps at least its design height of 3525 twips even when the board needs
        // scrolling.
        EXPECT_GE(d.height(), Twips::ToPixels(3525));
        // Only hidden cells get a key, each its own first byte, which is an ASCII upper-case
        // letter here. The loop stops early if the dialog closes.
        for (int i = 1; i <= board.PhraseLength() && d.isVisible(); ++i) {
            if (!board.IsHidden(i)) {
                continue;
            }
            const QRect view = Named<PhraseView>(d, "GuessBoard")->viewport()->rect();
            // A point 16 pixels into the arrow image is mapped into the board's viewport before
            // each key, so each arrow place is checked while it is current.
            const QPoint arrow =
                Named<QLabel>(d, "imgArrow")
                    ->mapTo(Named<PhraseView>(d, "GuessBoard")->viewport(), QPoint(16, 16));
            arrowAlwaysInView = arrowAlwaysInView && view.contains(arrow);
            const std::string letter = board.Letter(i);
            QTest::keyClick(&d, letter[0]);
        }
        // After the last hidden letter is answered, the dialog closes itself.
        EXPECT_FALSE(d.isVisible()) << "stopped at " << d.ArrowPos();
    });
    EXPECT_TRUE(arrowAlwaysInView) << "the arrow scrolls into view as it moves down";
    ASSERT_FALSE(dialog->Cancelled());
    EXPECT_EQ(RedCount(*dialog->Result()), 0) << "every letter typed right solves it";
}

TEST_F(SolveDialogTest, TheInstructionLineAndCancelFitInsideTheDialog) {
    // The dialog is built but not run, which is enough to check its layout and captions.
    SolveDialog dialog(Board("Abc"), measurer);
    EXPECT_EQ(dialog.windowTitle(), "Guess the remaining letters");
    EXPECT_EQ(Named<QLabel>(dialog, "Label1")->text(),
              "With your keyboard, type in each letter as the arrow points to it.");
    // A width at least the size hint means the instruction lies on one line, with nothing wrapped
    // or clipped.
    EXPECT_GE(Named<QLabel>(dialog, "Label1")->width(),
              Named<QLabel>(dialog, "Label1")->sizeHint().width());
    EXPECT_TRUE(dialog.rect().contains(Named<QLabel>(dialog, "Label1")->geometry()));
    EXPECT_TRUE(dialog.rect().contains(Named<QPushButton>(dialog, "cmdCancel")->geometry()));
    EXPECT_EQ(Named<QPushButton>(dialog, "cmdCancel")->text(), "Cancel");
}

} // namespace

namespace {

TEST_F(SolveDialogTest, TheArrowSitsJustAboveTheNextHiddenLetterAndOnlyMovesForwards) {
    HalfPixelMeasurer half;
    PhraseBoard board;
    // Positions are A1 b2 -3 c4, space 5, C6 d7. With A and D revealed, the hidden cells are 2, 4
    // and 6, and the dash is never one of them.
    board.LayoutPhrase("Ab-c Cd", half); // b at Left 38, c at 70, C at 102; every Top 47
    board.RevealLetter("A");
    board.RevealLetter("D");
    SolveDialog dialog(board, half);
    // Left − W + 3 and Top − H − 5, halves to even: 38 − 14.5 + 3 = 26.5 → 26, 47 − 23.5 − 5 =
    // 18.5 → 18.
    EXPECT_EQ(dialog.ArrowPos(), 2);
    EXPECT_EQ(Named<QLabel>(dialog, "imgArrow")->pos(), QPoint(26, 18));

    QTest::keyClick(&dialog, 'x'); // wrong: the true B goes in, in red
    EXPECT_EQ(dialog.ArrowPos(), 4) << "the dash is skipped";
    // For c at Left 70: 70 − 14.5 + 3 = 58.5, and since 58 is even it rounds to 58.
    EXPECT_EQ(Named<QLabel>(dialog, "imgArrow")->pos(), QPoint(58, 18));
    EXPECT_TRUE(dialog.Board().Red(2));
    // Backspace must not undo the red B, and a digit must not count as the answer for C.
    QTest::keyClick(&dialog, Qt::Key_Backspace);
    QTest::keyClick(&dialog, '7');
    EXPECT_EQ(dialog.ArrowPos(), 4) << "neither undoes nor answers";
    QTest::keyClick(&dialog, 'c'); // lower case answers C
    EXPECT_FALSE(dialog.Board().Red(4));
    EXPECT_EQ(dialog.Board().Shown(4), "C");
    EXPECT_EQ(dialog.ArrowPos(), 6) << "past the space to the second C; the shown D stays";
    // For the second C at Left 102: 102 − 14.5 + 3 = 90.5, and 90 is even, so it rounds to 90.
    EXPECT_EQ(Named<QLabel>(dialog, "imgArrow")->pos(), QPoint(90, 18));
}

TEST_F(SolveDialogTest, OnlyTheTwentySixLettersAnswerNotTheirUnicodeLookAlikes) {
    SolveDialog dialog(Board("Is"), measurer);
    for (const char16_t typed : {u'\u0131', u'\u017F'}) { // dotless i, long s
        // The events carry Qt::Key_unknown, so only their text can decide whether a letter was
        // typed.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(typed)));
        QApplication::sendEvent(&dialog, &press);
    }
    // Both letters of "Is" are hidden, and the arrow still on 1 shows that neither look-alike was
    // taken as an answer.
    EXPECT_EQ(dialog.ArrowPos(), 1);
    EXPECT_TRUE(Named<QPushButton>(dialog, "cmdCancel")->isEnabled())
        << "no letter was taken, so Cancel still works";
}

TEST_F(SolveDialogTest, AnAccentedKeyAnswersAsItsBaseLetter) {
    SolveDialog dialog(Board("\xC3\xA9t\xC3\xA9"), measurer);   // été
    for (const char16_t typed : {u'\u00E9', u'T', u'\u00E8'}) { // é, T, è
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(typed)));
        QApplication::sendEvent(&dialog, &press);
    }
    // The three keys answer é, t and é in turn. The arrow reads 0 because no hidden cell is left,
    // even though the dialog was never run.
    EXPECT_EQ(dialog.ArrowPos(), 0);
    const PhraseBoard& board = dialog.Board();
    EXPECT_EQ(RedCount(board), 0) << "\u00E9 and \u00E8 are right for \u00C9";
    EXPECT_EQ(board.Shown(1), "\xC3\x89");
    EXPECT_EQ(board.Shown(3), "\xC3\x89");
}

TEST_F(SolveDialogTest, CancelAndTheInstructionKeepTheirDesignedPlaces) {
    SolveDialog dialog(Board("Abc"), measurer);
    // Designed in a dialog 6645 twips wide: the instruction from 60 to 6555, Cancel from 2160 to
    // 4815. Whether or not the dialog grows to show the instruction whole, both keep their places
    // about its centre: the instruction's centre 15 twips (1 pixel) left of it, or on it once the
    // instruction sets the width, and Cancel's centre 165 twips (11 pixels) right of it.
    const double centre = dialog.width() / 2.0;
    const QRect label = Named<QLabel>(dialog, "Label1")->geometry();
    const QRect cancel = Named<QPushButton>(dialog, "cmdCancel")->geometry();
    // The tolerance of 1 around centre − 0.5 accepts a centre from 1.5 pixels left to 0.5 right.
    // That covers both designed cases: 1 pixel left of the centre, or on it.
    EXPECT_NEAR(label.x() + label.width() / 2.0, centre - 0.5, 1.0);
    EXPECT_NEAR(cancel.x() + cancel.width() / 2.0, centre + 11, 1.0);
    EXPECT_GE(label.x(), Twips::ToPixels(60) - 1) << "the instruction keeps its margin";
    EXPECT_LE(label.right() + 1, dialog.width() - Twips::ToPixels(60) + 1);
    // The size is the designed 4815 − 2160 = 2655 twips wide, and 345 twips high.
    EXPECT_EQ(cancel.size(), QSize(Twips::ToPixels(2655), Twips::ToPixels(345)));
    // The gap of 3120 − 2640 = 480 twips between the two tops is kept in pixels.
    EXPECT_EQ(cancel.y() - label.y(), Twips::ToPixels(3120 - 2640));
    EXPECT_EQ(label.y(), Twips::ToPixels(2640)) << "a board of one line leaves the design height";
}

} // namespace
