// The real main window driven by QTest input events: letters typed and clicked, used letters, F2,
// Enter on the Solve button in both roles, loss and win as the player sees them.
#include <cmath>

#include <QAccessible>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMovie>
#include <QPushButton>

#include "AnimationClip.h"
#include "Announcer.h"
#include "BoardFontSizes.h"
#include "BoardMeasurer.h"
#include "BoardSurface.h"
#include "GallowsPicture.h"
#include "LetterButton.h"
#include "PhraseView.h"
#include "SoundPlayer.h"
#include "Twips.h"
#include "WindowMetrics.h"
#include "window_test_support.h"

using namespace windowtest;

namespace {

// Index i stands for the button of letter 'A' + i, so the result lists in alphabetical order the
// letters whose buttons match enabled, whatever order they were taken in.
QString Letters(const MainWindow& window, bool enabled) {
    QString out;
    for (int i = 0; i < 26; ++i) {
        if (LetterAt(window, i)->Enabled() == enabled) {
            out += QChar('A' + i);
        }
    }
    return out;
}

TEST(MainWindowTest, StartsTheFirstRoundWithZeroScoresAndTheStakeOnTheSolveButton) {
    auto game = OnePuzzle("first-round", "Abc Def");
    MainWindow& w = *game->window;
    EXPECT_EQ(w.windowTitle(), "Gallowby");
    // Score labels put a space before the number, as " 0", " 50" and " -800" show throughout.
    EXPECT_EQ(Named<QLabel>(w, "lblCash")->text(), " 0");
    EXPECT_EQ(Named<QLabel>(w, "lblThisRound")->text(), " 0");
    EXPECT_EQ(Named<QLabel>(w, "lblCategory")->text(), "Tests");
    // The stake is 200 for each letter still hidden: the six of "Abc Def" give 1200, four give 800
    // and five give 1000 in the tests below.
    EXPECT_EQ(Named<QPushButton>(w, "cmdSolve")->text(), "&Solve puzzle now for 1200 points");
    EXPECT_TRUE(Named<QPushButton>(w, "cmdSolve")->isEnabled());
    EXPECT_EQ(Letters(w, true), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Unused letter buttons are drawn in red.
    EXPECT_EQ(LetterAt(w, 0)->ForeColour(), Colours::Red);
    EXPECT_EQ(game->Status(), "");
}

TEST(MainWindowTest, TheMenuBarKeepsTheDesktopsMenuFontNotTheBoardsItalic) {
    auto game = OnePuzzle("menu-font", "Abc Def");
    const QFont menu = game->window->menuBar()->font();
    const QFont desktop = QApplication::font("QMenuBar");
    EXPECT_FALSE(menu.italic());
    EXPECT_EQ(menu.weight(), desktop.weight());
    EXPECT_EQ(menu.family(), desktop.family());
    EXPECT_EQ(menu.pointSizeF(), desktop.pointSizeF());
}

TEST(MainWindowTest, EveryFontTheBoardSetsIsOfAnInstalledFamily) {
    // Asked for a family it lacks (Times New Roman, MS Sans Serif), Qt has fontconfig sort every
    // font on the system for each style: a tenth of the start-up.
    auto game = OnePuzzle("main-window-installed-fonts", "Ab");
    const QStringList installed = QFontDatabase::families();
    QList<QWidget*> set{game->window.get()};
    for (QWidget* widget : game->window->centralWidget()->findChildren<QWidget*>()) {
        // Only widgets given a font of their own are checked, along with the window itself;
        // widgets that inherit a font are skipped.
        if (widget->testAttribute(Qt::WA_SetFont)) {
            set.push_back(widget);
        }
    }
    // More than five such widgets shows the board really sets fonts, so the check below is not
    // empty.
    ASSERT_GT(set.size(), 5);
    for (const QWidget* widget : set) {
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_TRUE(installed.contains(widget->font().family()))
            << widget->font().family().toStdString();
    }
}

TEST(MainWindowTest, TypedAndClickedLettersAreTakenOnceAndOtherKeysChangeNothing) {
    auto game = OnePuzzle("letters", "Abc Def");
    game->ShowActive();
    MainWindow& w = *game->window;

    game->Type("b");
    // B occurs once in "Abc Def", which earns 50.
    EXPECT_EQ(game->Status(), "1 Letters found! You get 50 points.");
    EXPECT_EQ(Named<QLabel>(w, "lblCash")->text(), " 50");
    EXPECT_FALSE(LetterAt(w, 1)->Enabled());
    EXPECT_EQ(LetterAt(w, 1)->ForeColour(), Colours::GreyText)
        << "a used letter keeps the grey-text reference, translated whenever it paints";

    // The upper-case B repeats the letter already used.
    game->Type("B7.-");
    EXPECT_EQ(Named<QLabel>(w, "lblCash")->text(), " 50")
        << "a used letter, digits and punctuation are ignored";
    EXPECT_EQ(game->round().Misses(), 0);

    // Button index 2 is C, which is found once: 50 + 50 = 100.
    QTest::mouseClick(LetterAt(w, 2)->Widget(), Qt::LeftButton); // C
    EXPECT_EQ(Named<QLabel>(w, "lblCash")->text(), " 100");
    QTest::mouseClick(LetterAt(w, 2)->Widget(), Qt::LeftButton);
    EXPECT_EQ(Named<QLabel>(w, "lblCash")->text(), " 100") << "a disabled button takes no click";

    // A miss costs 100, bringing the total from 100 back to 0.
    game->Type("Z");
    EXPECT_EQ(game->Status(), "Letter not found. -100 points");
    EXPECT_EQ(Named<QLabel>(w, "lblCash")->text(), " 0");
    EXPECT_TRUE(Named<GallowsPicture>(w, "Picture1")->PartShown(0))
        << "the first miss shows the head";
    EXPECT_EQ(Letters(w, false), "BCZ");
    // A, D, E and F stay hidden: 4 x 200 = 800.
    EXPECT_EQ(Named<QPushButton>(w, "cmdSolve")->text(), "&Solve puzzle now for 800 points");
}

// A key whose text is `typed`, as a keyboard layout with that character sends it.
void TypeCharacter(QWidget* target, QChar typed) {
    // The key code is Qt::Key_unknown and only the event's text carries the character, so the
    // window must take the letter from the text, as layouts with accented keys send it.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(typed));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(typed));
    QApplication::sendEvent(target, &release);
}

TEST(MainWindowTest, CafeNoelHidesItsAccentedLettersUntilEAndAnAccentedKeyIsItsBaseLetter) {
    // The category file holds Windows-1252 bytes: "Café Noël".
    auto game = OnePuzzle("accents", "Caf\xE9 No\xEBl");
    game->ShowActive();
    MainWindow& w = *game->window;
    const PhraseBoard& board = game->round().Board();
    // Nine positions including the space, eight of them letters; 8 x 200 gives the 1600 stake.
    EXPECT_EQ(board.PhraseLength(), 9);
    EXPECT_EQ(board.CountHiddenLetters(), 8) << "\u00C9 and \u00CB start hidden";
    EXPECT_EQ(Named<QPushButton>(w, "cmdSolve")->text(), "&Solve puzzle now for 1600 points");

    // Both the É and the Ë fold to E, so one key uncovers two cells: eight hidden letters fall to
    // six.
    TypeCharacter(game->Target(), QChar(u'\u00E9')); // é, as a French keyboard sends it
    EXPECT_EQ(Letters(w, false), "E") << "\u00E9 counts as E";
    EXPECT_EQ(game->Status(), "No money received for vowels.");
    EXPECT_EQ(game->round().Misses(), 0);
    // Positions count from 1, so 4 is the É and 8 is the Ë, and Shown returns each cell's UTF-8
    // bytes in upper case.
    EXPECT_EQ(board.Shown(4), "\xC3\x89");
    EXPECT_EQ(board.Shown(8), "\xC3\x8B");
    EXPECT_EQ(board.CountHiddenLetters(), 6);
    const auto glyphs = board.DrawPhrase(BoardMeasurer(WindowMetrics::BoardFont()));
    EXPECT_TRUE(std::any_of(glyphs.begin(), glyphs.end(), [](const BoardGlyph& g) {
        return g.text == "\xC3\x89";
    })) << "the board draws the cell's own letter";

    // C occurs once, which earns 50, and the E stays taken.
    TypeCharacter(game->Target(), QChar(u'\u00C7')); // Ç counts as C
    EXPECT_EQ(game->Status(), "1 Letters found! You get 50 points.");
    EXPECT_EQ(Letters(w, false), "CE");
}

TEST(MainWindowTest, LettersOutsideAToZNeverTakeTheirUnicodeUpperCase) {
    auto game = OnePuzzle("dotless", "Is Sis");
    game->ShowActive();
    MainWindow& w = *game->window;
    // The dotless i and the long s upper-case to I and S in Unicode, but they are no letters of
    // the game: no accented letter stands for them.
    for (const char16_t typed : {u'\u0131', u'\u017F', u'\u00D0'}) {
        TypeCharacter(game->Target(), QChar(typed));
    }
    // None of the three disables a button, changes the score or counts as a miss: they are ignored
    // outright.
    EXPECT_EQ(Letters(w, false), "");
    EXPECT_EQ(Named<QLabel>(w, "lblCash")->text(), " 0");
    EXPECT_EQ(game->round().Misses(), 0);
}

TEST(MainWindowTest, AFixedWindowWithoutMaximizeAndLabelsThatShowTheirTextAsItIs) {
    const std::string folder = FreshFolder("markup");
    // The file name begins with a tag, so a label that rendered rich text would show bold and hide
    // the tag.
    WriteCategory(folder, "<b>Bold.pz", {"Abc"});
    Game game(folder);
    MainWindow& w = *game.window;

    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::CustomizeWindowHint))
        << "without it the window manager shows its default buttons";
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Equal minimum and maximum sizes fix the window's size.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());

    // A file name that looks like markup names the category as it is, tags and all.
    ASSERT_EQ(Named<QLabel>(w, "lblCategory")->text(), "<b>Bold");
    // A size hint at least as wide as the literal text shows the label measures the tag's
    // characters as plain text.
    EXPECT_GE(Named<QLabel>(w, "lblCategory")->sizeHint().width(),
              QFontMetrics(Named<QLabel>(w, "lblCategory")->font())
                  .horizontalAdvance(QStringLiteral("<b>Bold")));

    // The status line is centred across, and starts at its top like the other captions.
    EXPECT_EQ(Named<QLabel>(w, "lblStatus")->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_EQ(Named<QLabel>(w, "lblCategory")->alignment(), Qt::AlignHCenter | Qt::AlignTop);
}

TEST(MainWindowTest, SixMissesLoseTheRoundDisableEveryLetterAndEnterStartsANewRound) {
    auto game = OnePuzzle("loss", "Abc Def");
    game->ShowActive();
    MainWindow& w = *game->window;

    // None of G, H, J, K and L is in "Abc Def", so these are five misses.
    game->Type("GHJKL");
    for (int part = 0; part < 5; ++part) {
        EXPECT_TRUE(Named<GallowsPicture>(w, "Picture1")->PartShown(part)) << part;
    }
    EXPECT_FALSE(Named<GallowsPicture>(w, "Picture1")->PartShown(5))
        << "five misses: head, torso, arms, left leg";
    EXPECT_FALSE(Named<GallowsPicture>(w, "Picture1")->GameOverLabel()->isVisible());

    game->Type("M");
    EXPECT_TRUE(Named<GallowsPicture>(w, "Picture1")->PartShown(5));
    EXPECT_TRUE(Named<GallowsPicture>(w, "Picture1")->GameOverLabel()->isVisible());
    EXPECT_TRUE(Named<GallowsPicture>(w, "Picture1")->NewGameLabel()->isVisible());
    EXPECT_EQ(Letters(w, true), "") << "no letter can be taken after the loss";
    EXPECT_EQ(Named<QLabel>(w, "lblThisRound")->text(), " -800");
    EXPECT_EQ(Named<QPushButton>(w, "cmdSolve")->text(), "New Game {F2}");

    // After the loss a letter changes nothing.
    game->Type("A");
    EXPECT_EQ(Named<QLabel>(w, "lblThisRound")->text(), " -800");

    // Return on the Solve button, now in its New Game role, starts the next round while the total
    // carries over.
    game->Press(Qt::Key_Return);
    EXPECT_EQ(Named<QPushButton>(w, "cmdSolve")->text(), "&Solve puzzle now for 1200 points");
    EXPECT_EQ(Named<QLabel>(w, "lblThisRound")->text(), " 0");
    EXPECT_EQ(Named<QLabel>(w, "lblCash")->text(), " -800") << "the total survives the new round";
    EXPECT_FALSE(Named<GallowsPicture>(w, "Picture1")->GameOverLabel()->isVisible());
    EXPECT_FALSE(Named<GallowsPicture>(w, "Picture1")->PartShown(0));
    EXPECT_EQ(Letters(w, false), "");
}

TEST(MainWindowTest, F2StartsANewRoundAtAnyTimeAndKeepsTheTotal) {
    auto game = OnePuzzle("f2", "Abc Def");
    game->ShowActive();
    MainWindow& w = *game->window;
    // B earns 50 and Z costs 100, leaving -50.
    game->Type("bz");
    ASSERT_EQ(Named<QLabel>(w, "lblCash")->text(), " -50");

    game->Press(Qt::Key_F2);

    EXPECT_EQ(Named<QLabel>(w, "lblCash")->text(), " -50");
    EXPECT_EQ(Named<QLabel>(w, "lblThisRound")->text(), " 0");
    EXPECT_EQ(game->round().Misses(), 0);
    EXPECT_FALSE(Named<GallowsPicture>(w, "Picture1")->PartShown(0));
    EXPECT_EQ(Letters(w, false), "");
    EXPECT_EQ(game->Status(), "");
}

TEST(MainWindowTest, AWinShowsTheClipInPlaceOfTheGallowsAndTheNextRoundPutsItBack) {
    auto game = OnePuzzle("win", "Abc Def");
    game->ShowActive();
    MainWindow& w = *game->window;
    // The misses come first, so the win must also take down the three parts already shown.
    game->Type("xyz"); // three misses first
    game->Type("abcdef");

    EXPECT_EQ(game->Status(), "Way to GO! You get an extra 200 points for solving the puzzle!");
    EXPECT_FALSE(Named<GallowsPicture>(w, "Picture1")->PictureShown());
    EXPECT_FALSE(Named<GallowsPicture>(w, "Picture1")->RopeShown());
    // No part of the figure stays, up to kMissLimit.
    for (int part = 0; part < kMissLimit; ++part) {
        EXPECT_FALSE(Named<GallowsPicture>(w, "Picture1")->PartShown(part)) << part;
    }
    QLabel* clip = WinClip(w);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->parentWidget(), Named<GallowsPicture>(w, "Picture1")->ClientArea());
    EXPECT_EQ(clip->geometry(), QRect(10, 10, 250, 232)) << "the clip's frame size, 10 px in";
    ASSERT_NE(clip->movie(), nullptr);
    EXPECT_EQ(clip->movie()->state(), QMovie::Running);
    EXPECT_EQ(clip->movie()->frameCount(), 12);
    EXPECT_TRUE(Named<GallowsPicture>(w, "Picture1")->NewGameLabel()->isVisible());
    EXPECT_FALSE(Named<GallowsPicture>(w, "Picture1")->GameOverLabel()->isVisible());
    EXPECT_EQ(Letters(w, true), "");
    EXPECT_EQ(Named<QPushButton>(w, "cmdSolve")->text(), "New Game {F2}");

    QPointer<QLabel> oldClip = clip;
    // Enter on the keypad acts as Return does.
    game->Press(Qt::Key_Enter);
    EXPECT_TRUE(oldClip.isNull()) << "the clip goes with the new round";
    EXPECT_EQ(WinClip(w), nullptr);
    EXPECT_TRUE(Named<GallowsPicture>(w, "Picture1")->PictureShown());
    EXPECT_TRUE(Named<GallowsPicture>(w, "Picture1")->RopeShown());
}

TEST(MainWindowTest, EnterOnTheSolveButtonOpensTheSolveDialogAndRightAnswersWin) {
    auto game = OnePuzzle("solve-win", "Abc Def");
    game->ShowActive();
    MainWindow& w = *game->window;
    // B earns 50 and the vowel E earns nothing; A, C, D and F stay hidden, so the stake is 4 x
    // 200.
    game->Type("be");
    ASSERT_EQ(Named<QPushButton>(w, "cmdSolve")->text(), "&Solve puzzle now for 800 points");

    bool reached = false;
    // The dialog is given the hidden letters in board order: A, C, D, F of "Abc Def".
    WhenSolveDialogOpens([](SolveDialog& dialog) { TypeInDialog(dialog, "acdf"); }, &reached);
    game->Press(Qt::Key_Return);

    EXPECT_TRUE(reached);
    EXPECT_EQ(game->Status(),
              "Way to GO! You get 800 points and an extra 200 points for solving the puzzle!");
    // 50 for B, plus the 800 stake, plus the 200 bonus, makes 1050.
    EXPECT_EQ(Named<QLabel>(w, "lblCash")->text(), " 1050");
    EXPECT_NE(WinClip(w), nullptr);
    EXPECT_EQ(Named<QPushButton>(w, "cmdSolve")->text(), "New Game {F2}");
    EXPECT_TRUE(Named<QPushButton>(w, "cmdSolve")->isEnabled());
}

TEST(MainWindowTest, SpaceOnTheFocusedSolveButtonPressesItInEitherRole) {
    auto game = OnePuzzle("solve-space", "Abc Def");
    game->ShowActive();
    MainWindow& w = *game->window;
    auto* solve = Named<QPushButton>(w, "cmdSolve");
    game->Type("be");
    // After typed letters the focus sits on the Solve button, so Space reaches it.
    ASSERT_EQ(w.focusWidget(), solve);

    bool reached = false;
    WhenSolveDialogOpens([](SolveDialog& dialog) { TypeInDialog(dialog, "acdf"); }, &reached);
    game->Press(Qt::Key_Space);
    EXPECT_TRUE(reached) << "Space opens the solve dialog";
    EXPECT_EQ(solve->text(), "New Game {F2}");
    ASSERT_EQ(w.focusWidget(), solve);

    // The second Space hits the same button in its New Game role.
    game->Press(Qt::Key_Space);
    EXPECT_EQ(solve->text(), "&Solve puzzle now for 1200 points") << "a new round";
    EXPECT_EQ(Named<QLabel>(w, "lblThisRound")->text(), " 0");
}

// Wherever the focus was, a solve ends on the main window with Enter ready for the next round.
TEST(MainWindowTest, AfterASolveTheWindowIsActiveWithTheFocusOnTheSolveButton) {
    auto game = OnePuzzle("solve-focus", "Abc Def");
    game->ShowActive();
    MainWindow& w = *game->window;
    auto* solve = Named<QPushButton>(w, "cmdSolve");
    game->Type("be");
    // With the focus cleared, the test shows that the solve puts the focus back on the button
    // rather than keeping it where it was.
    solve->clearFocus();
    ASSERT_EQ(w.focusWidget(), nullptr);

    // A wrong answer also ends the round, so the button still turns to New Game.
    WhenSolveDialogOpens([](SolveDialog& dialog) { TypeInDialog(dialog, "xcdf"); });
    game->Press(Qt::Key_Return);
    ASSERT_EQ(solve->text(), "New Game {F2}");
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(w.focusWidget(), solve);
}

TEST(MainWindowTest, AWrongLetterInTheSolveDialogFailsTheAttempt) {
    auto game = OnePuzzle("solve-fail", "Abc Def");
    game->ShowActive();
    MainWindow& w = *game->window;
    game->Type("be");

    // X stands where the A belongs, at position 1.
    WhenSolveDialogOpens([](SolveDialog& dialog) { TypeInDialog(dialog, "xcdf"); });
    QTest::mouseClick(Named<QPushButton>(w, "cmdSolve"), Qt::LeftButton);

    EXPECT_EQ(game->Status(), "Unable to complete the Puzzle -800 points.");
    // 50 for B, then the 800 stake lost: 50 - 800 = -750.
    EXPECT_EQ(Named<QLabel>(w, "lblThisRound")->text(), " -750")
        << "50 for the B, the vowel E earns nothing";
    EXPECT_TRUE(Named<GallowsPicture>(w, "Picture1")->GameOverLabel()->isVisible());
    EXPECT_EQ(Letters(w, true), "");
    // Position 1, the A answered wrongly, shows red; position 3, the C answered rightly, does not.
    EXPECT_TRUE(game->round().Board().Red(1)) << "the true letter A shows in red";
    EXPECT_FALSE(game->round().Board().Red(3));
}

TEST(MainWindowTest, TheBoardAndTheGallowsTellAScreenReaderWhatIsShown) {
    auto game = OnePuzzle("accessible", "Abc Def");
    game->ShowActive();
    MainWindow& w = *game->window;
    QAccessibleInterface* board =
        QAccessible::queryAccessibleInterface(Named<BoardSurface>(w, "PhraseBoard"));
    QAccessibleInterface* gallows =
        QAccessible::queryAccessibleInterface(Named<GallowsPicture>(w, "Picture1"));
    ASSERT_NE(board, nullptr);
    ASSERT_NE(gallows, nullptr);
    // One underscore for each hidden letter, words split by " / ", and misses out of 6.
    EXPECT_EQ(board->text(QAccessible::Name), "Category Tests: _ _ _ / _ _ _, 0 of 6 misses");

    game->Type("bz");
    EXPECT_EQ(board->text(QAccessible::Name), "Category Tests: _ B _ / _ _ _, 1 of 6 misses");
    EXPECT_TRUE(gallows->text(QAccessible::Description).contains("1 of 6 parts: head"))
        << gallows->text(QAccessible::Description).toStdString();

    // Button index 1 is B, which was taken and so reports itself disabled.
    QAccessibleInterface* letterB = QAccessible::queryAccessibleInterface(LetterAt(w, 1)->Widget());
    ASSERT_NE(letterB, nullptr);
    EXPECT_EQ(letterB->text(QAccessible::Name), "Letter B");
    EXPECT_TRUE(letterB->state().disabled);
    QAccessibleInterface* status =
        QAccessible::queryAccessibleInterface(Named<QLabel>(w, "lblStatus"));
    EXPECT_EQ(status->text(QAccessible::Description), "Letter not found. -100 points");
    QAccessibleInterface* total =
        QAccessible::queryAccessibleInterface(Named<QLabel>(w, "lblCash"));
    // +50 for B and -100 for Z give the -50 total.
    EXPECT_EQ(total->text(QAccessible::Name), "Total -50");
}

TEST(MainWindowTest, ScreenshotMidRoundShowsTheBoardTheFigureAndTheScores) {
    auto game = OnePuzzle("screenshot", "Chicken Noodle Soup");
    game->ShowActive();
    // C and N are found; X and Y are missed.
    game->Type("cnxy");
    const QImage shot = game->window->grab().toImage();
    // The whole window is saved for a person to look at; only the phrase image is checked.
    const auto path = std::filesystem::path(GALLOWBY_TEST_TMP) / "main_window_mid_round.png";
    ASSERT_TRUE(shot.save(QString::fromStdString(path.string())));

    // The board shows each cell where the layout puts it: an underscore under every letter, and
    // above it ink exactly where the letter was found (the C's and N's), none where it is hidden.
    const QImage image = Named<PhraseView>(*game->window, "Phrase")->Image();
    const PhraseBoard& board = game->round().Board();
    const TextMeasurer& size = game->window->BoardFonts().AtSize(board.FontSize());
    // One cell is sized by an "X" at the board's current font size, rounded to whole pixels.
    const int w = static_cast<int>(std::lround(size.TextWidth("X")));
    const int h = static_cast<int>(std::lround(size.TextHeight("X")));
    // The board places cells in the phrase's own coordinates; subtracting the scroll offset maps
    // them onto the visible image.
    const int scroll = Named<PhraseView>(*game->window, "Phrase")->ScrollTop();
    // Counts pixels with a grey value below 80 inside box, clipped to the image so a cell near the
    // edge reads no pixel outside it.
    const auto ink = [&](const QRect& box) {
        int dark = 0;
        const QRect inside = box & image.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                dark += qGray(image.pixel(x, y)) < 80 ? 1 : 0;
            }
        }
        return dark;
    };
    int found = 0;
    for (int i = 1; i <= board.PhraseLength(); ++i) {
        if (board.Letter(i) == " ") {
            continue;
        }
        SCOPED_TRACE("position " + std::to_string(i) + " " + board.Letter(i));
        // Positions count from 1, and spaces have no cell to check.
        const QRect cell(board.Left(i), board.Top(i) - scroll, w, h);
        // The letter's body, kept clear of a slanted neighbour's overhang and of the underscore.
        const QRect letter = cell.adjusted(3, h / 5, -3, -h / 2);
        // Moved down by h/2, this box spans the cell's lower half and the half below it, where the
        // underscore is drawn.
        const QRect underscore = cell.adjusted(0, h / 2, 0, h / 2);
        EXPECT_GT(ink(underscore), 0);
        EXPECT_EQ(ink(letter) > 0, !board.IsHidden(i));
        found += board.IsHidden(i) ? 0 : 1;
    }
    EXPECT_EQ(found, 4) << "the C and c and n of Chicken, the N of Noodle";
}

TEST(MainWindowTest, TheCategoryCaptionSitsWholeInsideTheWindow) {
    auto game = OnePuzzle("category-caption", "Abc");
    MainWindow& w = *game->window;
    EXPECT_EQ(Named<QLabel>(w, "Label1")->y(), 0);
    EXPECT_EQ(Named<QLabel>(w, "Label1")->geometry().bottom(), 20)
        << "its bottom stays where it was designed";
    // The tops of its letters are drawn, not cut off at the label's first row.
    const QImage caption = Named<QLabel>(w, "Label1")->grab().toImage();
    // The bottom-left pixel gives the background; ink is any pixel at least 60 grey levels darker.
    const QRgb ground = caption.pixel(0, caption.height() - 1);
    int firstInk = -1;
    for (int y = 0; y < caption.height() && firstInk < 0; ++y) {
        for (int x = 0; x < caption.width(); ++x) {
            if (qGray(caption.pixel(x, y)) < qGray(ground) - 60) {
                firstInk = y;
                break;
            }
        }
    }
    // A first ink row below row 0 means the top row is clear, so the tops of the letters were not
    // clipped.
    EXPECT_GT(firstInk, 0);
}

TEST(MainWindowTest, CtrlQQuitsTheGame) {
    auto game = OnePuzzle("ctrl-q", "Abc");
    game->ShowActive();
    EXPECT_EQ(Named<QAction>(*game->window, "mnuFileExit")->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_Q));
    QTest::keyClick(game->window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(game->window->isVisible());
}

// What a screen reader is given to speak (as Announcer messages; tests/a11y/orca_speech_test.py
// hears them through Orca): one message a letter, with the status line and the letter's effect,
// and none through the focused control's description, which Orca would not speak anyway.
TEST(MainWindowTest, EachLetterIsAnnouncedOnceWithItsStatusAndEffect) {
    auto game = OnePuzzle("status-announced", "Abc Def");
    game->ShowActive();
    MainWindow& w = *game->window;
    // Pending events are processed first, so announcements posted since the last check count; each
    // message is a child widget named by MessageObjectName.
    const auto messages = [&] {
        QCoreApplication::processEvents();
        return w.findChildren<QWidget*>(Announcer::MessageObjectName()).size();
    };
    const auto before = messages();
    EXPECT_EQ(Announcer::LastMessage(w),
              "New round. Category Tests. 2 words: 3 and 3 letters. Solve puzzle now for 1200 "
              "points.");
    game->Type("b");
    // Exactly one new message for each letter taken.
    EXPECT_EQ(messages(), before + 1);
    EXPECT_EQ(Announcer::LastMessage(w),
              "1 Letters found! You get 50 points. B: word 1, letter 2.");
    game->Type("z");
    EXPECT_EQ(messages(), before + 2);
    EXPECT_EQ(Announcer::LastMessage(w),
              "Letter not found. -100 points. Z is not in the puzzle. 1 miss, 5 left.");
    QWidget* focused = w.focusWidget() != nullptr ? w.focusWidget() : &w;
    EXPECT_EQ(focused->accessibleDescription(), "");

    // F3 reads out the board and the letters tried.
    game->Press(Qt::Key_F3);
    QCoreApplication::processEvents();
    EXPECT_EQ(Announcer::LastMessage(w),
              "Category Tests. blank B blank, blank blank blank. 1 of 6 misses. Tried B and Z.");
    // F4 reads out the scores; five letters still hidden give a 1000 stake.
    game->Press(Qt::Key_F4);
    QCoreApplication::processEvents();
    EXPECT_EQ(Announcer::LastMessage(w),
              "This round -50 points, total -50. Solve puzzle now for 1000 points.");
}

TEST(MainWindowTest, TheSolveDialogHasAFixedDialogsButtonsOnly) {
    auto game = OnePuzzle("solve-hints", "Abc");
    const BoardMeasurer measurer(WindowMetrics::BoardFont());
    // The dialog is built directly and never shown; only its flags are read.
    SolveDialog dialog(game->round().Board(), measurer, game->window.get());
    EXPECT_TRUE(dialog.windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
}

} // namespace

namespace {

// Records the size of every sound it is asked to play, and plays none.
class RecordingSounds : public SoundPlayer {
public:
    std::vector<qsizetype> played;

protected:
    // Keeps the byte count of the samples and reports success without opening any output.
    bool StartOutput(const WaveImage&, const QByteArray& samples) override {
        played.push_back(samples.size());
        return true;
    }
    void StopOutput() override {}
};

TEST(MainWindowTest, AFoundLetterPlaysTheHitSoundAndAMissTheMissSound) {
    auto game = OnePuzzle("sounds", "Abc");
    auto* sounds = new RecordingSounds;
    game->window->SetSoundPlayer(sounds);
    game->Type("b"); // found consonant
    game->Type("x"); // missed consonant
    game->Type("e"); // missed vowel
    // "Abc" holds the A, so this vowel is found; the missed vowel E plays the miss sound like a
    // missed consonant.
    game->Type("a"); // found vowel
    // Wave 104, the hit, holds 2,700 bytes of samples; wave 105, the miss, 22,200.
    EXPECT_EQ(sounds->played, (std::vector<qsizetype>{2700, 22200, 22200, 2700}));
}

// Each part of the figure appears at its miss, at the place the gallows was designed with (twips
// of the picture's client area): a probe on each part's line is dark exactly when that part is
// shown.
TEST(GallowsFigureTest, EachPartAppearsAtItsMissWhereItWasDesigned) {
    struct Probe {
        const char* part;
        QPoint twips;
    };
    const Probe probes[] = {
        {"head, left of its circle", {1440 + 22, 1020 + 187}},
        {"torso", {1620, 1740}},
        {"left arm", {1470, 1650}},
        {"right arm", {1770, 1650}},
        {"left leg", {1470, 2400}},
        {"right leg", {1770, 2400}},
    };
    GallowsPicture picture;
    // With the gallows picture hidden, only the rope and the figure's parts can darken a probe.
    picture.ShowPicture(false);
    // The twips are turned into pixels of the client area and then into the picture's coordinates;
    // the 3 x 3 check lets a line one pixel off the point still count.
    const auto dark = [&](const QImage& image, QPoint twips) {
        const QPoint at = picture.ClientArea()->mapTo(
            &picture, QPoint(Twips::ToPixels(twips.x()), Twips::ToPixels(twips.y())));
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (qGray(image.pixel(at + QPoint(dx, dy))) < 100) {
                    return true;
                }
            }
        }
        return false;
    };
    // Each step shows one more part, number misses - 1, so part p must be dark exactly when p <
    // misses, from none up to all kMissLimit.
    for (int misses = 0; misses <= kMissLimit; ++misses) {
        if (misses > 0) {
            picture.ShowPart(misses - 1, true);
        }
        const QImage image = picture.grab().toImage();
        // The rope stays drawn at every miss count.
        EXPECT_TRUE(dark(image, {1620, 660})) << "the rope, at " << misses << " misses";
        for (int part = 0; part < kMissLimit; ++part) {
            EXPECT_EQ(dark(image, probes[part].twips), part < misses)
                << probes[part].part << " at " << misses << " misses";
        }
    }
}

} // namespace
