// The main window with the player's files: Sound off plays nothing and is remembered, the window
// goes back where it was when that is on a screen, sizes that do not fit are greyed out, every
// round is counted and survives a restart, and the statistics dialog shows and resets the record.
#include <QMenu>
#include <QScreen>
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

class CountingSounds : public SoundPlayer {
public:
    int played = 0;

protected:
    bool StartOutput(const WaveImage&, const QByteArray&) override {
        ++played;
        return true;
    }
    void StopOutput() override {}
};

// A game of one puzzle over the player's files in a fresh folder.
class PlayerFilesTest : public ::testing::Test {
protected:
    void Start(const std::string& name, const std::string& puzzle = "Abc") {
        game = OnePuzzle("player-files-" + name, puzzle);
        settings = std::make_unique<PlayerSettings>(SettingsFile());
        record = std::make_unique<PlayRecordKeeper>(files, StateFolder());
        game->window->UsePlayerFiles(*settings, *record);
    }
    QString SettingsFile() const { return folder.filePath(QStringLiteral("config/settings.ini")); }
    std::string StateFolder() const {
        return folder.filePath(QStringLiteral("state")).toStdString();
    }
    QAction* Action(const char* name) { return Named<QAction>(*game->window, name); }

    QTemporaryDir folder{QStringLiteral(GALLOWBY_TEST_TMP "/player-files-XXXXXX")};
    std::shared_ptr<FileSystem> files = std::make_shared<PosixFileSystem>();
    std::unique_ptr<windowtest::Game> game;
    std::unique_ptr<PlayerSettings> settings;
    std::unique_ptr<PlayRecordKeeper> record;
};

TEST_F(PlayerFilesTest, SoundOffPlaysNothingAndIsRemembered) {
    Start("sound");
    auto* sounds = new CountingSounds;
    game->window->SetSoundPlayer(sounds);
    QAction* sound = Action("mnuGameSound");
    ASSERT_TRUE(sound->isCheckable());
    EXPECT_TRUE(sound->isChecked()) << "on by default";
    game->Type("b");
    EXPECT_EQ(sounds->played, 1);

    sound->trigger();
    game->Type("xa");
    EXPECT_EQ(sounds->played, 1) << "a miss and a hit with sound off";
    EXPECT_FALSE(PlayerSettings(SettingsFile()).SoundOn());

    Start("sound-again");
    EXPECT_FALSE(Action("mnuGameSound")->isChecked());
}

TEST_F(PlayerFilesTest, TheWindowGoesBackWhereItWasWhenThatIsOnAScreen) {
    PlayerSettings saved(SettingsFile());
    saved.SetWindowPosition(QPoint(100, 80));
    ASSERT_TRUE(saved.Save());
    Start("position");
    EXPECT_EQ(game->window->pos(), QPoint(100, 80));
    game->ShowActive();
    game->window->move(120, 90);
    game->window->close();
    EXPECT_EQ(PlayerSettings(SettingsFile()).WindowPosition(), QPoint(120, 90));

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
    game->window->move(60, 40);
    game->window->close();
    EXPECT_EQ(PlayerSettings(SettingsFile()).WindowPosition(), QPoint(120, 80));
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
        Start("frame-" + std::to_string(percent));
        const QRect screen = game->window->screen()->availableGeometry();
        const QSize size = game->window->size();
        PlayerSettings saved(SettingsFile());
        saved.SetSizePercent(percent);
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
    emit menu->aboutToShow();
    // The offscreen platform's screen is 800 x 800: the 634-pixel-wide window fits at 125%, not
    // at 150% (951 pixels).
    ASSERT_EQ(game->window->screen()->availableGeometry().size(), QSize(800, 800));
    const std::map<int, bool> offered = {{100, true}, {125, true}, {150, false}, {200, false}};
    for (const auto& [percent, enabled] : offered) {
        QAction* size = Named<QAction>(*game->window, QStringLiteral("mnuGameSize%1").arg(percent));
        EXPECT_EQ(size->isEnabled(), enabled) << percent;
        EXPECT_EQ(size->isChecked(), percent == 100) << percent;
    }
    Named<QAction>(*game->window, "mnuGameSize125")->trigger();
    EXPECT_EQ(PlayerSettings(SettingsFile()).SizePercent(), 125);
}

TEST_F(PlayerFilesTest, EveryRoundIsCountedAndSurvivesARestart) {
    Start("rounds", "Abc Def");
    game->ShowActive();
    game->Type("bcdf");
    game->Type("ae"); // won
    game->Press(Qt::Key_F2);
    game->Type("xzqjkw"); // lost
    game->Press(Qt::Key_F2);
    game->Type("b");
    game->Press(Qt::Key_F2); // given up
    const PlayRecordKeeper restarted(files, StateFolder());
    const PlayRecord& counted = restarted.Record();
    EXPECT_EQ(counted.Played(), 3u);
    EXPECT_EQ(counted.Won(), 1u);
    EXPECT_EQ(counted.Lost(), 1u);
    EXPECT_EQ(counted.LongestStreak(), 1u);
    EXPECT_EQ(counted.Categories().at("Tests").rounds, 3u);
    EXPECT_EQ(counted.Categories().at("Tests").wins, 1u);
}

TEST_F(PlayerFilesTest, ADamagedRecordIsSetAsideWithANote) {
    QDir().mkpath(QString::fromStdString(StateFolder()));
    QFile damaged(QString::fromStdString(StateFolder() + "/statistics"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("played many\n");
    damaged.close();
    Start("damaged");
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
    StatisticsDialog dialog(keeper, nullptr, [&answer](QWidget&) { return answer; });
    EXPECT_EQ(dialog.windowTitle(), "Statistics");
    EXPECT_EQ(Named<QLabel>(dialog, "played")->text(), "2");
    EXPECT_EQ(Named<QLabel>(dialog, "won")->text(), "1");
    EXPECT_EQ(Named<QLabel>(dialog, "solved")->text(), "1");
    EXPECT_EQ(Named<QLabel>(dialog, "bestTotal")->text(), QLocale().toString(1250));
    auto* categories = Named<QTreeWidget>(dialog, "categories");
    ASSERT_EQ(categories->topLevelItemCount(), 2);
    EXPECT_EQ(categories->topLevelItem(0)->text(0), "Movies");
    EXPECT_EQ(categories->topLevelItem(0)->text(2), "1");

    auto* reset = Named<QPushButton>(dialog, "reset");
    reset->click();
    EXPECT_EQ(PlayRecordKeeper(files, folder.path().toStdString()).Record().Played(), 2u);
    answer = true;
    reset->click();
    EXPECT_EQ(Named<QLabel>(dialog, "played")->text(), "0");
    EXPECT_EQ(categories->topLevelItemCount(), 0);
    EXPECT_EQ(PlayRecordKeeper(files, folder.path().toStdString()).Record(), PlayRecord());
}

} // namespace
