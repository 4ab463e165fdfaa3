// The solve dialog on its own, driven by key events: cancelling, closing mid-attempt, a phrase too
// long for the design size, a board with nothing hidden, and an instruction line kept whole.
#include <QScrollArea>
#include <QScrollBar>

#include "BoardMeasurer.h"
#include "WindowMetrics.h"
#include "window_test_support.h"

using namespace windowtest;

namespace {

struct SolveDialogTest : ::testing::Test {
    CPhraseBoard Board(const std::string& phrase) {
        CPhraseBoard board;
        board.LayoutPhrase(phrase, measurer);
        return board;
    }
    // Runs the dialog modally, lets `drive` act in its loop, and returns it afterwards.
    std::unique_ptr<frmGuess> Run(const CPhraseBoard& board, std::function<void(frmGuess&)> drive,
                                  bool* reached = nullptr) {
        auto dialog = std::make_unique<frmGuess>(board, measurer);
        WhenSolveDialogOpens(std::move(drive), reached);
        dialog->exec();
        QCoreApplication::processEvents(); // the driver never outlives the test
        return dialog;
    }
    BoardMeasurer measurer{WindowMetrics::BoardFont()};
};

int RedCount(const CPhraseBoard& board) {
    int red = 0;
    for (int i = 1; i <= board.PhraseLength(); ++i) {
        red += board.Red(i) ? 1 : 0;
    }
    return red;
}

TEST_F(SolveDialogTest, EscOrTheCloseButtonBeforeTheFirstLetterCancels) {
    for (const bool useEsc : {true, false}) {
        SCOPED_TRACE(useEsc ? "Esc" : "close");
        auto dialog = Run(Board("Abc"), [useEsc](frmGuess& d) {
            if (useEsc) {
                QTest::keyClick(&d, Qt::Key_Escape);
            } else {
                d.close();
            }
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_TRUE(dialog->Cancelled());
    }
}

TEST_F(SolveDialogTest, AfterTheFirstLetterEscIsIgnoredAndClosingJudgesTheRestWrong) {
    bool stillOpenAfterEsc = false;
    auto dialog = Run(Board("Abc Def"), [&](frmGuess& d) {
        TypeInDialog(d, "a");
        EXPECT_EQ(d.cmdCancel->text(), "Too late to cancel now.");
        EXPECT_FALSE(d.cmdCancel->isEnabled());
        QTest::keyClick(&d, Qt::Key_Escape);
        stillOpenAfterEsc = d.isVisible();
        d.close();
    });
    EXPECT_TRUE(stillOpenAfterEsc);
    ASSERT_FALSE(dialog->Cancelled()) << "a close after the first letter is never a cancel";
    const CPhraseBoard& result = *dialog->Result();
    EXPECT_FALSE(result.Red(1)) << "the A was typed right";
    EXPECT_EQ(RedCount(result), 5) << "b, c, d, e, f were never answered: wrong, so never solved";
    EXPECT_EQ(result.CountHiddenLetters(), 0);
}

TEST_F(SolveDialogTest, ABoardWithNothingHiddenIsHandedBackWithoutShowing) {
    CPhraseBoard board = Board("Ab");
    board.RevealLetter("A");
    board.RevealLetter("B");
    bool reached = true;
    auto dialog = Run(
        board, [](frmGuess&) {}, &reached);
    EXPECT_FALSE(reached) << "no modal dialog was shown";
    ASSERT_FALSE(dialog->Cancelled());
    EXPECT_EQ(RedCount(*dialog->Result()), 0);
}

TEST_F(SolveDialogTest, APhraseTooLongForTheDesignSizeStaysAnswerableToTheLastLetter) {
    std::string phrase;
    for (int word = 0; word < 60; ++word) {
        phrase += word == 0 ? "" : " ";
        phrase += "Quick";
    }
    const CPhraseBoard board = Board(phrase);
    bool arrowAlwaysInView = true;
    auto dialog = Run(board, [&](frmGuess& d) {
        EXPECT_GE(d.height(), WindowMetrics::Px(3525));
        for (int i = 1; i <= board.PhraseLength() && d.isVisible(); ++i) {
            if (!board.IsHidden(i)) {
                continue;
            }
            const QRect view = d.scroller->viewport()->rect();
            const QPoint arrow = d.imgArrow->mapTo(d.scroller->viewport(), QPoint(16, 16));
            arrowAlwaysInView = arrowAlwaysInView && view.contains(arrow);
            const std::string letter = board.Letter(i);
            QTest::keyClick(&d, letter[0]);
        }
        EXPECT_FALSE(d.isVisible()) << "stopped at " << d.ArrowPos();
    });
    EXPECT_TRUE(arrowAlwaysInView) << "the arrow scrolls into view as it moves down";
    ASSERT_FALSE(dialog->Cancelled());
    EXPECT_EQ(RedCount(*dialog->Result()), 0) << "every letter typed right solves it";
}

TEST_F(SolveDialogTest, TheInstructionLineAndCancelFitInsideTheDialog) {
    frmGuess dialog(Board("Abc"), measurer);
    EXPECT_EQ(dialog.windowTitle(), "Guess the remaining letters");
    EXPECT_EQ(dialog.Label1->text(),
              "With your keyboard, type in each letter as the arrow points to it.");
    EXPECT_GE(dialog.Label1->width(), dialog.Label1->sizeHint().width());
    EXPECT_TRUE(dialog.rect().contains(dialog.Label1->geometry()));
    EXPECT_TRUE(dialog.rect().contains(dialog.cmdCancel->geometry()));
    EXPECT_EQ(dialog.cmdCancel->text(), "Cancel");
}

} // namespace
