// The main window with the player's files: Sound off plays nothing and is remembered, the window
// goes back where it was when that is on a screen, sizes that do not fit are greyed out, every
// round is counted and survives a restart, and the statistics dialog shows and resets the record.
#include <QHeaderView>
#include <QMenu>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <map>

#include "PlayRecordKeeper.h"
#include "PlayerSettings.h"
#include "PosixFileSystem.h"
#include "SoundPlayer.h"
#include "StatisticsDialog.h"
#include "WindowPlacement.h"
#include "window_test_support.h"

namespace {

using testsupport::Named;
using windowtest::OnePuzzle;

// A sound player that plays nothing and only counts how often output was started, so a test can
// tell whether the window asked for a sound.
class CountingSounds : public SoundPlayer {
public:
    // Number of StartOutput calls since construction; the tests read it directly.
    int played = 0;

protected:
    // Counts one start and reports success, so the player behaves as if the sound played; the wave
    // and its bytes are ignored.
    bool StartOutput(const WaveImage&, const QByteArray&) override {
        ++played;
        return true;
    }
    void StopOutput() override {}
};

// A game of one puzzle over the player's files in a fresh folder.
class PlayerFilesTest : public ::testing::Test {
protected:
    // Builds a fresh one-puzzle game, then reads settings and the play record from this test's
    // folder and hands both to the window. A second call in the same test reads the same files
    // again, which is how the tests stand in for a restart. The game is replaced first, so the old
    // window is gone before the settings and record it was given are destroyed.
    void Start(const std::string& name, const std::string& puzzle = "Abc") {
        game = OnePuzzle("player-files-" + name, puzzle);
        settings = std::make_unique<PlayerSettings>(SettingsFile());
        record = std::make_unique<PlayRecordKeeper>(files, StateFolder());
        game->window->UsePlayerFiles(*settings, *record);
    }
    // The settings file sits below the temporary folder; tests build their own PlayerSettings on
    // this path to see what the window saved.
    std::string SettingsFile() const {
        return folder.filePath(QStringLiteral("config/settings.ini")).toStdString();
    }
    // A new PlayRecordKeeper over this folder reads back whatever the window's keeper wrote there.
    std::string StateFolder() const {
        return folder.filePath(QStringLiteral("state")).toStdString();
    }
    QAction* Action(const char* name) { return Named<QAction>(*game->window, name); }

    // Each test gets its own folder; QTemporaryDir replaces the XXXXXX and removes the folder when
    // the fixture ends.
    QTemporaryDir folder{QStringLiteral(GALLOWBY_TEST_TMP "/player-files-XXXXXX")};
    // Shared, so the window's keeper and the keepers a test builds later read and write through
    // the same file system object.
    std::shared_ptr<FileSystem> files = std::make_shared<PosixFileSystem>();
    std::unique_ptr<windowtest::Game> game;
    std::unique_ptr<PlayerSettings> settings;
    std::unique_ptr<PlayRecordKeeper> record;
};

TEST_F(PlayerFilesTest, SoundOffPlaysNothingAndIsRemembered) {
    Start("sound");
    // The pointer is kept so the test can read the count after handing the player to the window.
    auto* sounds = new CountingSounds;
    game->window->SetSoundPlayer(sounds);
    QAction* sound = Action("mnuGameSound");
    ASSERT_TRUE(sound->isCheckable());
    EXPECT_TRUE(sound->isChecked()) << "on by default";
    // "b" is in "Abc", so this is a hit and starts one sound with Sound on.
    game->Type("b");
    EXPECT_EQ(sounds->played, 1);

    // Triggering a checkable action flips it to off; the setting must be saved at once, since it
    // is read back below without closing the window.
    sound->trigger();
    // "x" misses and "a" hits; neither may start a sound, so the count stays at 1.
    game->Type("xa");
    EXPECT_EQ(sounds->played, 1) << "a miss and a hit with sound off";
    EXPECT_FALSE(PlayerSettings(SettingsFile()).SoundOn());

    // The new start reads the saved file, so the action comes up unchecked.
    Start("sound-again");
    EXPECT_FALSE(Action("mnuGameSound")->isChecked());
}

TEST_F(PlayerFilesTest, TheWindowGoesBackWhereItWasWhenThatIsOnAScreen) {
    // Written before Start, so the window reads the position when it is built.
    PlayerSettings saved(SettingsFile());
    saved.SetWindowPosition(QPoint(100, 80));
    ASSERT_TRUE(saved.Save());
    Start("position");
    EXPECT_EQ(game->window->pos(), QPoint(100, 80));
    game->ShowActive();
    game->window->move(120, 90);
    // Closing is what saves the moved position.
    game->window->close();
    EXPECT_EQ(PlayerSettings(SettingsFile()).WindowPosition(), QPoint(120, 90));

    // A point on no screen of the offscreen platform: the window must be placed elsewhere, though
    // where is not checked.
    saved.SetWindowPosition(QPoint(-5000, 4000));
    ASSERT_TRUE(saved.Save());
    Start("position-off-screen");
    EXPECT_NE(game->window->pos(), QPoint(-5000, 4000));
}

TEST_F(PlayerFilesTest, AWindowRunAtAnotherSizeKeepsItsPlaceOnTheScreen) {
    // Run at 200%, a pixel of the game is two of the screen: the place is kept as at 100%.
    PlayerSettings saved(SettingsFile());
    saved.SetSizePercent(200);
    ASSERT_TRUE(saved.Save());
    Start("position-at-200");
    game->ShowActive();
    // Moved in the game's own pixels; at 200% the saved position is doubled, 60,40 becoming
    // 120,80.
    game->window->move(60, 40);
    game->window->close();
    EXPECT_EQ(PlayerSettings(SettingsFile()).WindowPosition(), QPoint(120, 80));
    // The same screen place read at 100% is used unchanged.
    saved.SetSizePercent(100);
    saved.SetWindowPosition(QPoint(120, 80));
    ASSERT_TRUE(saved.Save());
    Start("position-at-100");
    EXPECT_EQ(game->window->pos(), QPoint(120, 80));
}

TEST_F(PlayerFilesTest, ARestoredWindowIsWhollyOnItsScreenFrameIncludedAtEverySize) {
    // Kept where the window itself just fits the bottom right corner of the 800 x 800 screen:
    // with its frame it would run off the screen.
    for (const int percent : PlayerSettings::SizePercents()) {
        // A first start only to learn the screen's free area and the window's size.
        Start("frame-" + std::to_string(percent));
        const QRect screen = game->window->screen()->availableGeometry();
        const QSize size = game->window->size();
        PlayerSettings saved(SettingsFile());
        saved.SetSizePercent(percent);
        // The window's own bottom right pixel lands on the screen's bottom right corner; AtSize
        // multiplies by percent / 100 so the point is saved as positions are kept at 100%.
        saved.SetWindowPosition(WindowPlacement::AtSize(
            screen.bottomRight() - QPoint(size.width() - 1, size.height() - 1), percent, 100));
        ASSERT_TRUE(saved.Save());
        Start("frame-at-" + std::to_string(percent));
        game->ShowActive();
        // Moved once the frame is known.
        const bool whole =
            QTest::qWaitFor([&] { return screen.contains(game->window->frameGeometry()); });
        const QRect frame = game->window->frameGeometry();
        EXPECT_TRUE(whole) << percent << "%: frame " << frame.x() << "," << frame.y() << " "
                           << frame.width() << "x" << frame.height();
        // Only as far as the frame needs: the window still touches the bottom right corner.
        EXPECT_EQ(game->window->frameGeometry().bottomRight(), screen.bottomRight()) << percent;
    }
}

TEST_F(PlayerFilesTest, SizesThatDoNotFitTheScreenAreGreyedOutAndAChoiceIsRemembered) {
    Start("size");
    auto* menu = Named<QMenu>(*game->window, "mnuGameSize");
    // Emitted by hand in place of opening the menu, since the sizes are greyed out when it is
    // about to show.
    emit menu->aboutToShow();
    // The offscreen platform's screen is 800 x 800: the 634-pixel-wide window fits at 125%, not
    // at 150% (951 pixels).
    ASSERT_EQ(game->window->screen()->availableGeometry().size(), QSize(800, 800));
    const std::map<int, bool> offered = {{100, true}, {125, true}, {150, false}, {200, false}};
    for (const auto& [percent, enabled] : offered) {
        QAction* size = Named<QAction>(*game->window, QStringLiteral("mnuGameSize%1").arg(percent));
        EXPECT_EQ(size->isEnabled(), enabled) << percent;
        // A fresh settings file gives 100%, so only that size is checked.
        EXPECT_EQ(size->isChecked(), percent == 100) << percent;
    }
    // The choice is saved at once: a new PlayerSettings reads 125 without a close.
    Named<QAction>(*game->window, "mnuGameSize125")->trigger();
    EXPECT_EQ(PlayerSettings(SettingsFile()).SizePercent(), 125);
}

TEST_F(PlayerFilesTest, EveryRoundIsCountedAndSurvivesARestart) {
    Start("rounds", "Abc Def");
    game->ShowActive();
    // Every letter of "Abc Def" but a and e: all hits, the round still open.
    game->Type("bcdf");
    game->Type("ae"); // won
    // F2 starts the next round of the same single puzzle.
    game->Press(Qt::Key_F2);
    game->Type("xzqjkw"); // lost
    game->Press(Qt::Key_F2);
    game->Type("b");
    // F2 on an unfinished round counts it as given up, neither won nor lost.
    game->Press(Qt::Key_F2); // given up
    // A keeper built anew over the same folder reads only what was written to disk.
    const PlayRecordKeeper restarted(files, StateFolder());
    const PlayRecord& counted = restarted.Record();
    EXPECT_EQ(counted.Played(), 3u);
    EXPECT_EQ(counted.Won(), 1u);
    EXPECT_EQ(counted.Lost(), 1u);
    // The one win is followed by a loss, so no streak grows past 1.
    EXPECT_EQ(counted.LongestStreak(), 1u);
    EXPECT_EQ(counted.Categories().at("Tests").rounds, 3u);
    EXPECT_EQ(counted.Categories().at("Tests").wins, 1u);
}

TEST_F(PlayerFilesTest, ADamagedRecordIsSetAsideWithANote) {
    // A "statistics" file that is not in the record's format exists before the game starts.
    QDir().mkpath(QString::fromStdString(StateFolder()));
    QFile damaged(QString::fromStdString(StateFolder() + "/statistics"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("played many\n");
    damaged.close();
    Start("damaged");
    // The status line names the file the damaged record was moved to.
    EXPECT_TRUE(game->Status().contains(QStringLiteral("statistics.damaged")))
        << game->Status().toStdString();
    EXPECT_EQ(record->Record().Played(), 0u);
}

TEST(StatisticsDialogTest, ShowsTheRecordAndResetsItOnlyWhenThePlayerSaysYes) {
    QTemporaryDir folder(QStringLiteral(GALLOWBY_TEST_TMP "/statistics-XXXXXX"));
    std::shared_ptr<FileSystem> files = std::make_shared<PosixFileSystem>();
    PlayRecordKeeper keeper(files, folder.path().toStdString());
    keeper.CountRound("Movies", PlayRecord::Outcome::Won, true, 1250);
    keeper.CountRound("Sports", PlayRecord::Outcome::Lost, false, 1050);
    bool answer = false;
    // The question asked before a reset answers with `answer`, captured by reference so the test
    // can change the reply between clicks.
    StatisticsDialog dialog(keeper, nullptr, [&answer](QWidget&) { return answer; });
    EXPECT_EQ(dialog.windowTitle(), "Statistics");
    EXPECT_EQ(Named<QLabel>(dialog, "played")->text(), "2");
    EXPECT_EQ(Named<QLabel>(dialog, "won")->text(), "1");
    EXPECT_EQ(Named<QLabel>(dialog, "solved")->text(), "1");
    // Formatted in the current locale, so a group separator may appear in 1250.
    EXPECT_EQ(Named<QLabel>(dialog, "bestTotal")->text(), QLocale().toString(1250));
    auto* categories = Named<QTreeWidget>(dialog, "categories");
    ASSERT_EQ(categories->topLevelItemCount(), 2);
    EXPECT_EQ(categories->topLevelItem(0)->text(0), "Movies");
    EXPECT_EQ(categories->topLevelItem(0)->text(2), "1");

    auto* reset = Named<QPushButton>(dialog, "reset");
    // With the answer no, nothing changes: a fresh keeper still reads two rounds.
    reset->click();
    EXPECT_EQ(PlayRecordKeeper(files, folder.path().toStdString()).Record().Played(), 2u);
    answer = true;
    // With yes, the labels and the table are cleared and the file now holds a record equal to an
    // empty one.
    reset->click();
    EXPECT_EQ(Named<QLabel>(dialog, "played")->text(), "0");
    EXPECT_EQ(categories->topLevelItemCount(), 0);
    EXPECT_EQ(PlayRecordKeeper(files, folder.path().toStdString()).Record(), PlayRecord());
}

// Fusion with or without icons on dialog buttons, as desktops differ.
class ButtonIconStyle : public QProxyStyle {
public:
    // Wraps a newly created Fusion style.
    explicit ButtonIconStyle(bool icons)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), icons_(icons) {}
    // Only the hint on dialog button icons comes from `icons_`, the bool turned into 1 or 0; every
    // other hint is Fusion's.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? icons_
                   : QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    bool icons_;
};

// A record of `categories` categories, one round each.
class StatisticsLayoutTest : public ::testing::TestWithParam<int> {
protected:
    // One won round in each of GetParam() categories, "Category 0", "Category 1" and on, with
    // totals 0, 100, 200 and so on.
    void SetUp() override {
        for (int i = 0; i < GetParam(); ++i) {
            keeper.CountRound("Category " + std::to_string(i), PlayRecord::Outcome::Won, false,
                              100 * i);
        }
    }
    QTemporaryDir folder{QStringLiteral(GALLOWBY_TEST_TMP "/statistics-layout-XXXXXX")};
    // Declared after `folder`, so members built in declaration order give the keeper a folder that
    // already exists.
    PlayRecordKeeper keeper{std::make_shared<PosixFileSystem>(), folder.path().toStdString()};
};

TEST_P(StatisticsLayoutTest, NumbersStandRightAlignedInColumnsWithRoomToSpare) {
    StatisticsDialog dialog(keeper);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QLabel* played = Named<QLabel>(dialog, "played");
    for (const char* name :
         {"played", "won", "lost", "solved", "bestTotal", "longestStreak", "currentStreak"}) {
        const QLabel* count = Named<QLabel>(dialog, name);
        EXPECT_TRUE(count->alignment() & Qt::AlignRight) << name;
        // Every count ends at the same right edge as "played".
        EXPECT_EQ(count->geometry().right(), played->geometry().right()) << name;
    }
    auto* table = Named<QTreeWidget>(dialog, "categories");
    const QHeaderView& header = *table->header();
    // Room to spare: at least a character's width beyond what the header's text and the widest
    // cell need, with the numbers' headers right-aligned over them.
    const int spare = header.fontMetrics().averageCharWidth();
    for (int column = 0; column < table->columnCount(); ++column) {
        const int needed =
            std::max(header.sectionSizeHint(column),
                     static_cast<QAbstractItemView*>(table)->sizeHintForColumn(column));
        EXPECT_GE(header.sectionSize(column), needed + spare) << "column " << column;
    }
    // Columns 1 and 2 hold numbers: their header and each row are right-aligned.
    for (int column : {1, 2}) {
        EXPECT_TRUE(table->headerItem()->textAlignment(column) & Qt::AlignRight);
        for (int row = 0; row < table->topLevelItemCount(); ++row) {
            EXPECT_TRUE(table->topLevelItem(row)->textAlignment(column) & Qt::AlignRight);
        }
    }
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
}

TEST_P(StatisticsLayoutTest, TheTableIsAsTallAsItsRowsUpToItsLimit) {
    StatisticsDialog dialog(keeper);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* table = Named<QTreeWidget>(dialog, "categories");
    const int rows = table->topLevelItemCount();
    ASSERT_EQ(rows, GetParam());
    // A vertical scroll bar appears only when the rows outnumber kMostRowsShown.
    EXPECT_EQ(table->verticalScrollBar()->isVisible(), rows > StatisticsDialog::kMostRowsShown);
    if (rows == 0) {
        // An empty table keeps the room of one row: a line of text and no more.
        const int line = table->fontMetrics().height();
        EXPECT_GE(table->viewport()->height(), line);
        EXPECT_LT(table->viewport()->height(), 2 * line);
        return;
    }
    // The first row's height stands for every row's.
    const int rowHeight = table->visualRect(table->model()->index(0, 0)).height();
    const int shown = std::min(rows, StatisticsDialog::kMostRowsShown);
    // With 3 rows the viewport is exactly 3 rows high; with 20 it stops at kMostRowsShown rows
    // when 20 is over that limit.
    EXPECT_EQ(table->viewport()->height(), shown * rowHeight);
}

INSTANTIATE_TEST_SUITE_P(Categories, StatisticsLayoutTest, ::testing::Values(0, 3, 20),
                         [](const auto& info) {
                             // Test names must be identifiers, so the count is put in front of a
                             // word: "3Categories".
                             return std::to_string(info.param) + "Categories";
                         });

TEST(StatisticsDialogTest, AClickedCellSelectsAndMarksItsWholeRow) {
    QTemporaryDir folder(QStringLiteral(GALLOWBY_TEST_TMP "/statistics-rows-XXXXXX"));
    PlayRecordKeeper keeper(std::make_shared<PosixFileSystem>(), folder.path().toStdString());
    keeper.CountRound("Movies", PlayRecord::Outcome::Won, false, 100);
    keeper.CountRound("Sports", PlayRecord::Outcome::Lost, false, 0);
    StatisticsDialog dialog(keeper);
    dialog.show();
    // Made active so the click lands and the selection is drawn as in an active window.
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* table = Named<QTreeWidget>(dialog, "categories");
    // Row 1, "Sports", in column 2.
    const QModelIndex won = table->model()->index(1, 2);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(won).center());
    ASSERT_EQ(table->currentIndex(), won);
    EXPECT_TRUE(table->selectionModel()->isRowSelected(1, QModelIndex()));
    // The row is drawn as one: each cell's top edge looks as the row's first cell's does.
    const QImage view = table->viewport()->grab().toImage();
    const int top = table->visualRect(won).top();
    // Four pixels inside the first cell's left edge, away from anything drawn at the edge itself.
    const int first = table->visualRect(table->model()->index(1, 0)).left() + 4;
    for (int column = 1; column < table->columnCount(); ++column) {
        const int x = table->visualRect(table->model()->index(1, column)).center().x();
        EXPECT_EQ(view.pixel(x, top), view.pixel(first, top)) << "column " << column;
    }
}

TEST(StatisticsDialogTest, BothButtonsShowAnIconOrNeither) {
    QTemporaryDir folder(QStringLiteral(GALLOWBY_TEST_TMP "/statistics-buttons-XXXXXX"));
    PlayRecordKeeper keeper(std::make_shared<PosixFileSystem>(), folder.path().toStdString());
    // Restored at the end so later tests in the process keep the style they started with.
    const QString saved = QApplication::style()->name();
    for (const bool icons : {true, false}) {
        // QApplication takes ownership of the style set, and each dialog is built under it.
        QApplication::setStyle(new ButtonIconStyle(icons));
        StatisticsDialog dialog(keeper);
        EXPECT_EQ(Named<QPushButton>(dialog, "reset")->icon().isNull(), !icons);
        EXPECT_EQ(Named<QPushButton>(dialog, "close")->icon().isNull(), !icons);
    }
    QApplication::setStyle(saved);
}

} // namespace
