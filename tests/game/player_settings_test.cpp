// The player's settings file: what a restart reads back, what a missing, damaged or unreadable
// file gives, and where the window may be put back and how large it may grow.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>
#include <functional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "PlayerSettings.h"
#include "ScopedEnv.h"
#include "WindowPlacement.h"

namespace {

class PlayerSettingsTest : public ::testing::Test {
protected:
    // Below a "gallowby" folder that is only created by Write or by a save.
    std::string File() const {
        return folder.filePath(QStringLiteral("gallowby/settings.ini")).toStdString();
    }
    // Creates the folder and replaces any earlier file with `bytes`; the file is closed when
    // `file` goes out of scope. A failed open returns from here through ASSERT_TRUE.
    void Write(const QByteArray& bytes) {
        QDir().mkpath(folder.filePath(QStringLiteral("gallowby")));
        QFile file(QString::fromStdString(File()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder{QStringLiteral(GALLOWBY_TEST_TMP "/settings-XXXXXX")};
};

// A file that does not exist is no problem: sound on, 100%, no position.
TEST_F(PlayerSettingsTest, AMissingFileGivesTheDefaultsWithoutANote) {
    const PlayerSettings settings(File());
    EXPECT_EQ(settings.LoadProblem(), PlayerSettings::Problem::None);
    EXPECT_TRUE(settings.ProblemNote().isEmpty());
    EXPECT_EQ(settings.WindowPosition(), std::nullopt);
    EXPECT_TRUE(settings.SoundOn());
    EXPECT_EQ(settings.SizePercent(), 100);
}

TEST_F(PlayerSettingsTest, WhatIsSavedComesBackAtTheNextStart) {
    PlayerSettings settings(File());
    settings.SetWindowPosition(QPoint(100, 80));
    settings.SetSoundOn(false);
    settings.SetSizePercent(150);
    ASSERT_TRUE(settings.Save());

    const PlayerSettings restarted(File());
    EXPECT_EQ(restarted.LoadProblem(), PlayerSettings::Problem::None);
    EXPECT_EQ(restarted.WindowPosition(), QPoint(100, 80));
    EXPECT_FALSE(restarted.SoundOn());
    EXPECT_EQ(restarted.SizePercent(), 150);
}

TEST_F(PlayerSettingsTest, TheFileIsFoundInTheConfigFolder) {
    const ScopedEnv config("XDG_CONFIG_HOME", "/somewhere/config");
    // An absolute XDG_CONFIG_HOME is used as it stands, with gallowby/settings.ini after it.
    EXPECT_EQ(PlayerSettings::DefaultFile(), "/somewhere/config/gallowby/settings.ini");
    // A relative value is ignored, and the file falls back below HOME's .config.
    const ScopedEnv relative("XDG_CONFIG_HOME", "relative");
    const ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(PlayerSettings::DefaultFile(), "/home/player/.config/gallowby/settings.ini");
}

TEST_F(PlayerSettingsTest, AConfigFolderWhoseNameIsNotUtf8IsUsedByItsOwnBytes) {
    const std::string top = folder.path().toStdString();
    // Byte 0xE9 alone is not valid UTF-8, so any conversion through text would change the folder's
    // name.
    const std::string config = top + "/lat\xE9n"; // Latin-1, as an older system named it
    const ScopedEnv variable("XDG_CONFIG_HOME", config);
    // Built with no path, so the file comes from XDG_CONFIG_HOME.
    PlayerSettings settings;
    settings.SetSizePercent(125);
    ASSERT_TRUE(settings.Save());
    EXPECT_TRUE(std::filesystem::is_regular_file(config + "/gallowby/settings.ini"));
    EXPECT_EQ(PlayerSettings().SizePercent(), 125) << "read back from the same file";
    std::vector<std::string> made;
    for (const auto& entry : std::filesystem::directory_iterator(top)) {
        made.push_back(entry.path().filename().string());
    }
    // Only the folder of the original bytes exists; a name converted and converted back would have
    // made a second one.
    EXPECT_EQ(made, std::vector<std::string>{"lat\xE9n"}) << "no folder of another name";
    // ShownFile is only the name shown to the player, so it is checked by its end alone.
    EXPECT_TRUE(settings.ShownFile().contains(QStringLiteral("/gallowby/settings.ini")));
    // QTemporaryDir cannot remove a name that is not UTF-8.
    std::filesystem::remove_all(config);
}

TEST_F(PlayerSettingsTest, ADamagedFileGivesDefaultsForWhatItCannotGiveAndANote) {
    struct Case {
        const char* what;
        QByteArray bytes;
        bool soundOn;
        int size;
    };
    // Each case gives what loading should keep: values that read well survive, the rest fall back.
    // For "a size not offered", on=false is kept and size 175 gives 100. The random bytes are
    // given a length of 8 so the bytes after the NUL are kept.
    const std::vector<Case> cases = {
        {"a broken section", "[sound\non=false\n", false, 100},
        {"random bytes", QByteArray("\x00\xff\x13[\x80=\n\x01", 8), true, 100},
        {"a size not offered", "[sound]\non=false\n[view]\nsize=175\n", false, 100},
        {"a size that is no number", "[view]\nsize=big\n", true, 100},
        {"sound neither on nor off", "[sound]\non=perhaps\n[view]\nsize=200\n", true, 200},
        {"a position that is no number", "[window]\nx=left\ny=3\n", true, 100},
    };
    for (const Case& c : cases) {
        // Opened write-only, the file is cut to the new case's bytes.
        Write(c.bytes);
        PlayerSettings settings(File());
        EXPECT_EQ(settings.LoadProblem(), PlayerSettings::Problem::Damaged) << c.what;
        EXPECT_TRUE(settings.ProblemNote().contains(QString::fromStdString(File()))) << c.what;
        EXPECT_EQ(settings.SoundOn(), c.soundOn) << c.what;
        EXPECT_EQ(settings.SizePercent(), c.size) << c.what;
        // A position survives in no damaged case.
        EXPECT_EQ(settings.WindowPosition(), std::nullopt) << c.what;
        // Saving writes a whole, clean file again.
        ASSERT_TRUE(settings.Save()) << c.what;
        EXPECT_EQ(PlayerSettings(File()).LoadProblem(), PlayerSettings::Problem::None) << c.what;
    }
}

TEST_F(PlayerSettingsTest, AnUnreadableFileGivesTheDefaultsAndANote) {
    // A folder where the file should be cannot be read, not even by root.
    QDir().mkpath(QString::fromStdString(File()));
    PlayerSettings settings(File());
    EXPECT_EQ(settings.LoadProblem(), PlayerSettings::Problem::Unreadable);
    EXPECT_FALSE(settings.ProblemNote().isEmpty());
    EXPECT_TRUE(settings.SoundOn());
    // Saving fails too, as the folder stands in the way.
    EXPECT_FALSE(settings.Save());
}

TEST_F(PlayerSettingsTest, WhatIsNoRegularSmallFileIsNeverWaitedOnNorReadWhole) {
    const QByteArray good = "[sound]\non=false\n[view]\nsize=150\n";
    const std::string path = File();
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Case> cases = {
        // Opening a FIFO to read waits for a writer that never comes.
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a device", [&] { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); }},
        {"a socket",
         [&] {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             // Zero-filled, and the path is shorter than sun_path, so the copied path stays
             // NUL-terminated.
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             ASSERT_LT(path.size(), sizeof(address.sun_path));
             std::copy(path.begin(), path.end(), address.sun_path);
             ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
             ::close(fd);
         }},
        // Good settings, then more than a settings file ever holds.
        {"a file over 64 KB",
         [&] {
             Write(good);
             // Extended with zero bytes to one byte over 64 KB.
             ASSERT_EQ(::truncate(path.c_str(), 64 * 1024 + 1), 0);
         }},
        {"a sparse gigabyte",
         [&] {
             Write(good);
             // Extended to a gigabyte without writing it, so it takes little disk.
             ASSERT_EQ(::truncate(path.c_str(), 1024LL * 1024 * 1024), 0);
         }},
    };
    for (const Case& c : cases) {
        // The folder is emptied before each case, so one case's entry cannot block the next one's.
        QDir(folder.filePath(QStringLiteral("gallowby"))).removeRecursively();
        QDir().mkpath(folder.filePath(QStringLiteral("gallowby")));
        c.make();
        const PlayerSettings settings(File());
        EXPECT_EQ(settings.LoadProblem(), PlayerSettings::Problem::Unreadable) << c.what;
        EXPECT_TRUE(settings.ProblemNote().contains(QString::fromStdString(File()))) << c.what;
        EXPECT_TRUE(settings.SoundOn()) << c.what;
        EXPECT_EQ(settings.SizePercent(), 100) << c.what;
    }
    // Just under the limit is read.
    QDir(folder.filePath(QStringLiteral("gallowby"))).removeRecursively();
    // Padded with spaces to exactly 65,536 bytes: that size is read, while 65,537 is not.
    Write(good + QByteArray(64 * 1024 - good.size(), ' '));
    EXPECT_EQ(PlayerSettings(File()).SizePercent(), 150);
}

TEST_F(PlayerSettingsTest, ReadsTheFileAsQSettingsWritesIt) {
    // A comment, an empty [General] section, a quoted value, CR LF endings and a negative x must
    // all be read.
    Write("; a comment\n[General]\n\n[sound]\non = \"false\"\r\n[view]\r\nsize=125\r\n"
          "[window]\nx=-40\ny=12\n");
    const PlayerSettings settings(File());
    EXPECT_EQ(settings.LoadProblem(), PlayerSettings::Problem::None);
    EXPECT_FALSE(settings.SoundOn());
    EXPECT_EQ(settings.SizePercent(), 125);
    EXPECT_EQ(settings.WindowPosition(), QPoint(-40, 12));
}

TEST(WindowPlacement, AWindowComesBackOnlyWhereItsTitleBarIsOnAScreen) {
    // Side by side, the second screen 56 pixels shorter than the first.
    const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const QSize window(634, 419);
    struct Case {
        QPoint topLeft;
        bool comesBack;
    };
    const std::vector<Case> cases = {
        {{100, 80}, true},     {{2000, 500}, true},  // on either screen
        {{1800, 100}, true},                         // across the seam
        {{-560, 100}, true},                         // mostly off the left, title still there
        {{-630, 100}, false},  {{3300, 100}, false}, // too far off the sides
        {{100, -10}, false},   {{100, 1075}, false}, // title bar above or below the screens
        {{2000, 1030}, false},                       // below the smaller screen
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowPlacement::TitleBarOnAScreen(QRect(c.topLeft, window), screens),
                  c.comesBack)
            << c.topLeft.x() << "," << c.topLeft.y();
    }
}

TEST(WindowPlacement, AWindowThatComesBackIsMovedWhollyOntoItsScreen) {
    const QList<QRect> screens = {QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
    struct Case {
        QRect frame;
        QPoint kept;
    };
    const std::vector<Case> cases = {
        {{100, 80, 634, 419}, {100, 80}},         // whole on its screen: stays
        {{99, 60, 1268, 838}, {12, 60}},          // at 200% it ran off the right edge
        {{-300, 900, 634, 419}, {0, 605}},        // off the left and the bottom
        {{900, 100, 634, 419}, {646, 100}},       // mostly on the first screen: kept there
        {{1200, 100, 634, 419}, {1280, 100}},     // mostly on the second
        {{50, 40, 1600, 1200}, {0, 0}},           // larger than the screen: its top left on it
        {{-5000, 4000, 634, 419}, {-5000, 4000}}, // on no screen: left to the caller
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowPlacement::KeptOnScreen(c.frame, screens), c.kept)
            << c.frame.x() << "," << c.frame.y();
    }
}

TEST(WindowPlacement, APositionKeepsItsPlaceOnTheScreenAcrossSizes) {
    // AtSize gives the point times from / to: 99 × 200 / 100 = 198.
    EXPECT_EQ(WindowPlacement::AtSize(QPoint(99, 60), 200, 100), QPoint(198, 120));
    EXPECT_EQ(WindowPlacement::AtSize(QPoint(198, 120), 100, 200), QPoint(99, 60));
    // 100 × 100 / 150 is 66.7, which rounds to 67; −50 gives −33.3 and −33.
    EXPECT_EQ(WindowPlacement::AtSize(QPoint(100, -50), 100, 150), QPoint(67, -33));
    EXPECT_EQ(WindowPlacement::AtSize(QPoint(100, 80), 125, 125), QPoint(100, 80));
}

TEST(WindowPlacement, ASizeIsOfferedOnlyWhenTheWindowFitsTheScreen) {
    const QSize frame(640, 450); // the designed window with its frame, at 100%
    const QSize screen(1366, 740);
    // In these cases the needed size is frame × target / current: 960 × 675 fits 1366 × 740, while
    // 1280 × 900 at 200% does not.
    EXPECT_TRUE(WindowPlacement::FitsAtSize(frame, 100, 150, screen));
    EXPECT_FALSE(WindowPlacement::FitsAtSize(frame, 100, 200, screen));
    // Running at 200%, the screen counts in pixels half as many.
    EXPECT_TRUE(WindowPlacement::FitsAtSize(frame, 200, 100, QSize(683, 370)));
    // 450 × 125 / 200 is about 281, taller than 250.
    EXPECT_FALSE(WindowPlacement::FitsAtSize(frame, 200, 125, QSize(683, 250)));
}

TEST(WindowPlacement, TheSizeMultipliesTheDesktopsOwnScale) {
    // An empty or unreadable desktop scale counts as 1, so "nonsense" at 200 gives "2", while "2"
    // at 150 gives "3".
    EXPECT_EQ(WindowPlacement::ScaleFactorSetting(100, QByteArray()), "1");
    EXPECT_EQ(WindowPlacement::ScaleFactorSetting(125, QByteArray()), "1.25");
    EXPECT_EQ(WindowPlacement::ScaleFactorSetting(150, "2"), "3");
    EXPECT_EQ(WindowPlacement::ScaleFactorSetting(200, "nonsense"), "2");
}

} // namespace
