// The phrase board in the real board font: every shipped puzzle keeps the design's layout in the
// main window and in the solve dialog; a phrase that would run under the gallows picture or the
// Solve button breaks its lines earlier, shrinks, and at last scrolls, and stays playable.
#include <QScrollBar>
#include <cstdlib>
#include <filesystem>

#include "BoardFontSizes.h"
#include "GallowsPicture.h"
#include "PhraseView.h"
#include "Twips.h"
#include "WindowMetrics.h"
#include "window_test_support.h"

using namespace windowtest;

namespace {

// The puzzles of every shipped category file, as their bytes stand. The category checker
// (resources/tools/check_categories.py) runs this test on another folder through
// GALLOWBY_BOARD_FIT_FOLDER, so a puzzle is judged before it is shipped.
std::vector<std::string> ShippedPuzzles() {
    std::vector<std::string> puzzles;
    const char* other = std::getenv("GALLOWBY_BOARD_FIT_FOLDER");
    const auto folder =
        other != nullptr && *other != '\0'
            ? std::filesystem::path(other)
            : std::filesystem::path(GALLOWBY_SOURCE_DIR) / "resources" / "categories";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".pz") {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (line.rfind("CATEGORY=", 0) != 0) {
                puzzles.push_back(line);
            }
        }
    }
    return puzzles;
}

// True when the puzzle keeps the design-size layout in the main window and in the solve dialog.
bool KeepsTheDesignLayout(const std::string& puzzle, const BoardFontSizes& fonts) {
    PhraseBoard design;
    design.LayoutPhrase(puzzle, fonts.AtSize(0));
    PhraseBoard main;
    main.LayoutPhrase(puzzle, fonts, MainWindow::PhraseArea());
    PhraseBoard dialog = main;
    dialog.Relayout(fonts, SolveDialog::PhraseArea());
    return main.FontSize() == 0 && main.PhraseLettersLeft() == design.PhraseLettersLeft() &&
           main.PhraseLettersTop() == design.PhraseLettersTop() && dialog.FontSize() == 0 &&
           dialog.PhraseLettersLeft() == design.PhraseLettersLeft() &&
           dialog.PhraseLettersTop() == design.PhraseLettersTop();
}

TEST(BoardFitTest, EveryShippedPuzzleKeepsTheDesignLayoutInBothWindows) {
    const BoardFontSizes fonts;
    const std::vector<std::string> puzzles = ShippedPuzzles();
    ASSERT_GT(puzzles.size(), 400u);
    for (const std::string& puzzle : puzzles) {
        if (!KeepsTheDesignLayout(puzzle, fonts)) {
            // One line per puzzle, in the form the category checker reads.
            ADD_FAILURE() << "does not keep the design layout: " << puzzle;
        }
    }
}

// Every visible cell of the round's board ends left of the gallows picture and, unless the board
// scrolls, above the Solve button.
void ExpectClearOfTheControls(Game& game) {
    MainWindow& w = *game.window;
    const PhraseBoard& board = game.round().Board();
    const TextMeasurer& size = w.BoardFonts().AtSize(board.FontSize());
    const bool scrolls = Named<PhraseView>(w, "Phrase")->verticalScrollBar()->maximum() > 0;
    for (int i = 1; i <= board.PhraseLength(); ++i) {
        if (board.Letter(i) == " ") {
            continue;
        }
        ASSERT_LE(board.Left(i) + size.TextWidth("X"), Named<GallowsPicture>(w, "Picture1")->x())
            << "cell " << i;
        if (!scrolls) {
            ASSERT_LE(board.Top(i) + size.TextHeight("X"), Named<QPushButton>(w, "cmdSolve")->y())
                << "cell " << i;
        }
    }
}

TEST(BoardFitTest, APhraseTooWideOrTooTallForTheBoardStaysClearOfTheControls) {
    struct Case {
        std::string phrase;
        bool smaller;
    };
    std::string long130;
    while (long130.size() < 130) {
        long130 += "Sing a song of sixpence ";
    }
    const Case cases[] = {
        {"The Counterrevolutionary", false},
        {"Abcde Abcdefghijklmnopqrst", false},
        {long130, true},
        {"Supercalifragilisticexpialidocious", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phrase);
        auto game = OnePuzzle("fit", c.phrase);
        game->ShowActive();
        ExpectClearOfTheControls(*game);
        EXPECT_EQ(game->round().Board().FontSize() > 0, c.smaller);
        EXPECT_EQ(Named<PhraseView>(*game->window, "Phrase")->verticalScrollBar()->maximum(), 0)
            << "it fits: no scroll";
    }
}

TEST(BoardFitTest, APhraseTooBigEvenAtTheSmallestSizeScrollsAndStaysPlayable) {
    std::string phrase;
    while (phrase.size() < 20'000) {
        phrase += "Jack and Jill went up the hill ";
    }
    auto game = OnePuzzle("scroll", phrase);
    game->ShowActive();
    MainWindow& w = *game->window;
    const PhraseBoard& board = game->round().Board();
    EXPECT_EQ(board.FontSize(), w.BoardFonts().SizeCount() - 1);
    ExpectClearOfTheControls(*game);
    QScrollBar* bar = Named<PhraseView>(w, "Phrase")->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(Named<PhraseView>(w, "Phrase")->Image().size(),
              Named<PhraseView>(w, "Phrase")->viewport()->size() * w.devicePixelRatioF())
        << "only what is in view is held";

    game->Type("j");
    const std::size_t jacksAndJills = 2 * (phrase.size() / 31);
    EXPECT_EQ(
        game->Status(),
        QString("%1 Letters found! You get %2 points.").arg(jacksAndJills).arg(50 * jacksAndJills));
    bar->setValue(bar->maximum()); // the last line is painted once scrolled to
    int dark = 0;
    const QImage& shown = Named<PhraseView>(w, "Phrase")->Image();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            dark += qGray(shown.pixel(x, y)) < 80 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 100);
}

TEST(BoardFitTest, TheSolveDialogOnAVeryLongWordHoldsOnlyWhatItShows) {
    const BoardFontSizes fonts;
    PhraseBoard board;
    board.LayoutPhrase(std::string(200'000, 'Q'), fonts, MainWindow::PhraseArea());
    SolveDialog dialog(board, fonts);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.height(), Twips::ToPixels(3525)) << "the dialog keeps its design height";
    EXPECT_EQ(Named<PhraseView>(dialog, "GuessBoard")->Image().size(),
              Named<PhraseView>(dialog, "GuessBoard")->viewport()->size() *
                  dialog.devicePixelRatioF());
    EXPECT_EQ(dialog.Board().FontSize(), fonts.SizeCount() - 1);
    for (int typed = 0; typed < 200; ++typed) {
        QTest::keyClick(&dialog, 'q');
    }
    EXPECT_EQ(dialog.ArrowPos(), 201);
    const QRect view = Named<PhraseView>(dialog, "GuessBoard")->viewport()->rect();
    EXPECT_TRUE(view.contains(Named<QLabel>(dialog, "imgArrow")->geometry().center()))
        << "the arrow is in view";
}

} // namespace
