// The clip player and the memory-wave player: window life cycle of AnimationClip over a small GIF,
// the wave header reader over hand-made images, and the player's order of cut-off and start.
#include <QDir>
#include <QFile>
#include <QMovie>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "AnimationClip.h"
#include "SoundPlayer.h"
#include "WaveImage.h"

namespace {

// The small GIF every clip test opens; kClipFrame must match its frame size, because the uncentred
// geometry check compares against it.
const QString kClip = QStringLiteral(GALLOWBY_SOURCE_DIR "/tests/toolkit/media_clip.gif");
const QSize kClipFrame(24, 16);

// Each test gets a fresh 200 by 150 parent that is shown first. A child widget counts as visible
// only while its ancestors are, so the isVisible checks depend on it.
class AnimationClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent.resize(200, 150);
        parent.show();
    }
    QWidget parent;
};

TEST_F(AnimationClipTest, OpeningAClipWithAutoPlayCreatesTheWindowAndStartsIt) {
    AnimationClip clip;
    clip.SetParent(&parent);
    clip.Move(10, 10);
    clip.SetCenter(false);
    EXPECT_EQ(clip.Window(), nullptr) << "no window before the first open";

    // The first open is what makes the window, using the parent, position and centring set
    // beforehand. Auto-play is on unless turned off, so the movie is already running.
    clip.SetFilePath(kClip);

    ASSERT_NE(clip.Window(), nullptr);
    EXPECT_TRUE(clip.Playing());
    EXPECT_EQ(clip.Window()->parentWidget(), &parent);
    ASSERT_NE(clip.Window()->movie(), nullptr);
    EXPECT_EQ(clip.Window()->movie()->state(), QMovie::Running);
    // Without centring the window takes the clip's frame size.
    EXPECT_EQ(clip.Window()->geometry(), QRect(QPoint(10, 10), kClipFrame));
    EXPECT_TRUE(clip.Window()->isVisible());
}

TEST_F(AnimationClipTest, ChangingCenterRebuildsAPlayingWindowAndReplaysTheClip) {
    AnimationClip clip;
    clip.SetParent(&parent);
    clip.SetFilePath(kClip);
    // A QPointer turns null once its QLabel is destroyed, which tells a replaced window from one
    // altered in place.
    QPointer<QLabel> first = clip.Window();

    clip.SetCenter(false);

    EXPECT_TRUE(first.isNull()) << "the old window is destroyed, not changed in place";
    ASSERT_NE(clip.Window(), nullptr);
    EXPECT_TRUE(clip.Playing());
    ASSERT_NE(clip.Window()->movie(), nullptr);
    EXPECT_EQ(clip.Window()->movie()->state(), QMovie::Running);
}

TEST_F(AnimationClipTest, ChangingASettingOfAStoppedWindowLeavesTheRebuiltWindowEmpty) {
    AnimationClip clip;
    clip.SetParent(&parent);
    clip.SetFilePath(kClip);
    // Stopping first matters: a window rebuilt while the clip is stopped gets no movie at all, so
    // the later Play has nothing to start.
    clip.Stop();
    EXPECT_FALSE(clip.Playing());

    clip.SetTransparent(false);

    ASSERT_NE(clip.Window(), nullptr);
    EXPECT_EQ(clip.Window()->movie(), nullptr);
    EXPECT_FALSE(clip.Playing());
    clip.Play();
    EXPECT_FALSE(clip.Playing()) << "an empty window has nothing to play";
}

TEST_F(AnimationClipTest, PositionSetBeforeTheWindowExistsTakesEffectWhenItIsMade) {
    AnimationClip clip;
    clip.SetParent(&parent);
    // Position and size given before any window exists are kept by the object (Left reads back 33)
    // and applied when SetFilePath makes the window.
    clip.SetLeft(33);
    EXPECT_EQ(clip.Window(), nullptr);
    EXPECT_EQ(clip.Left(), 33);

    clip.SetTop(7);
    clip.SetWidth(50);
    clip.SetHeight(40);
    clip.SetFilePath(kClip);

    ASSERT_NE(clip.Window(), nullptr);
    EXPECT_EQ(clip.Window()->geometry(), QRect(33, 7, 50, 40));
    // std::nullopt leaves the left edge at 33; only the top moves from 7 to 12, and the size stays
    // 50 by 40.
    clip.Move(std::nullopt, 12);
    EXPECT_EQ(clip.Window()->geometry(), QRect(33, 12, 50, 40))
        << "Move changes only what is given";
}

TEST_F(AnimationClipTest, HiddenBeforeTheFirstOpenCreatesAHiddenWindowThatCanBeShownLater) {
    AnimationClip clip;
    clip.SetParent(&parent);
    clip.SetVisible(false);
    clip.SetFilePath(kClip);
    ASSERT_NE(clip.Window(), nullptr);
    EXPECT_FALSE(clip.Window()->isVisible());

    clip.SetVisible(true);
    EXPECT_TRUE(clip.Window()->isVisible());
}

TEST_F(AnimationClipTest, AClipThatCannotBeOpenedLeavesPlayingFalseAndTheWindowInPlace) {
    AnimationClip clip;
    clip.SetParent(&parent);
    // The scratch-folder path is never created, so opening fails; the window is still made and
    // stays for later calls.
    clip.SetFilePath(QStringLiteral(GALLOWBY_TEST_TMP "/no-such-clip.gif"));
    EXPECT_NE(clip.Window(), nullptr);
    EXPECT_FALSE(clip.Playing());

    // Opening by resource number and by file path exclude each other: each setter clears the
    // other's value.
    clip.SetResourceNumber(99999); // no such resource either
    EXPECT_FALSE(clip.Playing());
    EXPECT_TRUE(clip.FilePath().isEmpty()) << "a resource number clears the file name";

    clip.SetFilePath(kClip);
    EXPECT_EQ(clip.ResourceNumber(), 0) << "a file name clears the resource number";
    EXPECT_TRUE(clip.Playing()) << "later calls still reach the window";
}

TEST_F(AnimationClipTest, WithoutAutoPlayTheClipWaitsForPlay) {
    AnimationClip clip;
    clip.SetParent(&parent);
    clip.SetAutoPlay(false);
    // With auto-play off, the movie is loaded into the window but left in a state other than
    // Running until Play.
    clip.SetFilePath(kClip);
    EXPECT_FALSE(clip.Playing());
    ASSERT_NE(clip.Window()->movie(), nullptr);
    EXPECT_NE(clip.Window()->movie()->state(), QMovie::Running);

    clip.Play();
    EXPECT_TRUE(clip.Playing());
    EXPECT_EQ(clip.Window()->movie()->state(), QMovie::Running);
}

// The test clip without its loop-count block: a GIF that on its own would play once.
QString ClipThatPlaysOnce() {
    QFile file(kClip);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // The explicit length 14 keeps the search to the literal's bytes without its terminating null.
    // indexOf gives -1 when the block is absent, which the next check reports.
    const qsizetype loopBlock = bytes.indexOf(QByteArray("\x21\xFF\x0BNETSCAPE2.0", 14));
    EXPECT_GE(loopBlock, 0);
    bytes.remove(loopBlock, 19); // introducer, label, 11 bytes of name, 3-byte sub-block, end
    QDir().mkpath(QStringLiteral(GALLOWBY_TEST_TMP));
    const QString path = QStringLiteral(GALLOWBY_TEST_TMP "/clip-plays-once.gif");
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return path;
}

TEST_F(AnimationClipTest, AClipPlaysForEverEvenWhenItsFileSaysOnceUntilItIsStopped) {
    AnimationClip clip;
    clip.SetParent(&parent);
    clip.SetFilePath(ClipThatPlaysOnce());
    ASSERT_TRUE(clip.Playing());
    QMovie* movie = clip.Window()->movie();
    ASSERT_NE(movie, nullptr);
    // QMovie reports 0 for a file that asks for a single pass and -1 for endless looping, so 0
    // confirms the loop block is gone.
    ASSERT_EQ(movie->loopCount(), 0) << "the file itself asks for one pass";

    QSignalSpy ended(movie, &QMovie::finished);
    // finished is emitted when a pass through the frames ends. Finding the movie Running
    // afterwards shows AnimationClip started it again.
    ASSERT_TRUE(ended.wait(5000));
    EXPECT_EQ(movie->state(), QMovie::Running) << "the clip starts over after its last frame";
    EXPECT_TRUE(clip.Playing());

    clip.Stop();
    EXPECT_EQ(movie->state(), QMovie::NotRunning);
    EXPECT_FALSE(clip.Playing());
}

TEST_F(AnimationClipTest, SettingNoClipKeepsTheOpenClipStoppedForALaterPlay) {
    AnimationClip clip;
    clip.SetParent(&parent);
    clip.SetFilePath(kClip);
    QMovie* movie = clip.Window()->movie();
    ASSERT_NE(movie, nullptr);

    // An empty path names neither a file nor a resource. The running clip stops but its movie
    // stays in the window, so Play can resume it.
    clip.SetFilePath(QString()); // neither a resource nor a file: nothing is opened

    EXPECT_FALSE(clip.Playing());
    EXPECT_EQ(clip.Window()->movie(), movie);
    EXPECT_NE(movie->state(), QMovie::Running);
    clip.Play();
    EXPECT_TRUE(clip.Playing()) << "the clip that stayed in the window plays again";
}

TEST_F(AnimationClipTest, WithoutAParentThereIsNoWindowAndNothingPlays) {
    AnimationClip clip;
    clip.SetFilePath(kClip);
    clip.Play();
    EXPECT_EQ(clip.Window(), nullptr);
    EXPECT_FALSE(clip.Playing());
}

TEST_F(AnimationClipTest, DroppingTheObjectDestroysItsWindowEvenAfterTheParentWentFirst) {
    // The QPointer is kept outside the scope and turns null when the object's destructor destroys
    // the window it made.
    QPointer<QLabel> window;
    {
        AnimationClip clip;
        clip.SetParent(&parent);
        clip.SetFilePath(kClip);
        window = clip.Window();
        ASSERT_FALSE(window.isNull());
    }
    EXPECT_TRUE(window.isNull());

    auto* shortLived = new QWidget;
    AnimationClip clip;
    clip.SetParent(shortLived);
    clip.SetFilePath(kClip);
    // Deleting the parent destroys its child label too. Window() must then report nullptr, and
    // Stop must still be callable.
    delete shortLived; // takes the animation window with it
    EXPECT_EQ(clip.Window(), nullptr);
    clip.Stop(); // and the object copes
}

// A RIFF/WAVE image built from its parts, so that each case differs from a good one in one place.
std::string Le(std::uint32_t value, int width) {
    // Writes the low `width` bytes of value least significant first, as RIFF stores numbers:
    // Le(44100, 4) gives 0x44, 0xAC, 0x00, 0x00.
    std::string out;
    for (int i = 0; i < width; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return out;
}

std::string Chunk(const std::string& id, const std::string& body, std::uint32_t declared = ~0u) {
    // The default ~0u makes the size field the body's real length. Any other value declares a size
    // the body lacks, as the too-long data and huge chunk cases do.
    std::string out = id + Le(declared == ~0u ? body.size() : declared, 4) + body;
    // An odd body gets one pad byte that the size field does not count: Chunk("LIST", "abc") takes
    // 8 + 3 + 1 = 12 bytes.
    if (body.size() % 2 == 1) {
        out += '\0';
    }
    return out;
}

std::string Fmt(int format, int channels, int rate, int bits) {
    // Bytes per sample frame: 1 channel of 16 bits gives 2, and the byte rate is then 44100 × 2 =
    // 88200. The 16-byte body makes every format chunk 24 bytes.
    const int block = channels * bits / 8;
    return Chunk("fmt ", Le(format, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * block, 4) +
                             Le(block, 2) + Le(bits, 2));
}

std::string Riff(const std::string& chunks) {
    // The size field counts what follows it: the 4-byte WAVE tag plus the chunks. With the 12-byte
    // header, data in the first case starts at 12 + 24 + 8 = 44.
    return "RIFF" + Le(chunks.size() + 4, 4) + "WAVE" + chunks;
}

struct WaveCase {
    const char* name;
    std::string image;
    bool playable;
    std::size_t dataOffset;
    std::size_t dataSize;
};

TEST(WaveImageTest, ReadsTheFormatAndFindsTheSamplesOnlyInACompleteImage) {
    const std::string samples(2700, '\x11');
    // In the padded case the 12-byte LIST chunk moves the data to 44 + 12 = 56. The huge chunk
    // declares 0xFFFFFFFE bytes over an empty body.
    const std::vector<WaveCase> cases = {
        {"hit sound shape", Riff(Fmt(1, 1, 44100, 16) + Chunk("data", samples)), true, 44, 2700},
        {"odd chunk before data is padded",
         Riff(Fmt(1, 1, 44100, 16) + Chunk("LIST", "abc") + Chunk("data", "wxyz")), true, 56, 4},
        {"8-bit stereo", Riff(Fmt(1, 2, 22050, 8) + Chunk("data", "ab")), true, 44, 2},
        {"empty", "", false, 0, 0},
        {"not RIFF", "RIFX" + Riff(Fmt(1, 1, 44100, 16)).substr(4), false, 0, 0},
        {"float samples", Riff(Fmt(3, 1, 44100, 32) + Chunk("data", "abcd")), false, 0, 0},
        {"24-bit", Riff(Fmt(1, 1, 44100, 24) + Chunk("data", "abc")), false, 0, 0},
        {"no format", Riff(Chunk("data", "abcd")), false, 0, 0},
        {"no data", Riff(Fmt(1, 1, 44100, 16)), false, 0, 0},
        {"data longer than image", Riff(Fmt(1, 1, 44100, 16) + Chunk("data", "abcd", 5000)), false,
         0, 0},
        {"huge chunk size", Riff(Fmt(1, 1, 44100, 16) + Chunk("junk", "", 0xFFFFFFFFu - 1)), false,
         0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto wave = WaveImage::Parse(c.image);
        ASSERT_EQ(wave.has_value(), c.playable);
        if (wave) {
            EXPECT_EQ(wave->dataOffset, c.dataOffset);
            EXPECT_EQ(wave->dataSize, c.dataSize);
            // substr stops at the image's end, so getting the full size back shows the whole
            // sample range lies inside the image.
            EXPECT_EQ(c.image.substr(wave->dataOffset, wave->dataSize).size(), c.dataSize);
        }
    }
    const auto hit = WaveImage::Parse(cases[0].image);
    EXPECT_EQ(hit->sampleRate, 44100);
    EXPECT_EQ(hit->channels, 1);
    EXPECT_EQ(hit->bitsPerSample, 16);
}

// Replaces audio output with a log. Each start records the rate, first sample byte and byte count,
// such as "start 44100 a22200", and reports success; each stop records "stop".
class RecordingPlayer : public SoundPlayer {
public:
    std::vector<std::string> log;

protected:
    bool StartOutput(const WaveImage& wave, const QByteArray& samples) override {
        log.push_back("start " + std::to_string(wave.sampleRate) + " " +
                      samples.left(1).toStdString() + std::to_string(samples.size()));
        return true;
    }
    void StopOutput() override { log.push_back("stop"); }
};

QByteArray Image(char fill, int bytes) {
    const std::string image = Riff(Fmt(1, 1, 44100, 16) + Chunk("data", std::string(bytes, fill)));
    return QByteArray(image.data(), static_cast<qsizetype>(image.size()));
}

TEST(SoundPlayerTest, ANewSoundCutsOffTheOneStillPlayingAndABadImagePlaysNothing) {
    RecordingPlayer player;
    player.Play(Image('a', 22200));
    player.Play(Image('b', 2700));
    // The log shows Play stops the output before every start. An image Parse rejects gets only
    // that stop and leaves the player not started.
    player.Play(QByteArray("not a wave"));
    EXPECT_EQ(player.log, (std::vector<std::string>{"stop", "start 44100 a22200", "stop",
                                                    "start 44100 b2700", "stop"}));
    EXPECT_FALSE(player.Started());
}

TEST(SoundPlayerTest, LoadsTheSoundModuleFromItsModuleFolderAtTheFirstSoundOnly) {
    SoundPlayer player; // the module folder found from the executable, as the game finds it
    EXPECT_FALSE(player.OutputLoaded()) << "starting the game never waits for the audio libraries";
    // The module is loaded by the first Play, not by construction.
    player.Play(Image('\0', 2700));
    EXPECT_TRUE(player.OutputLoaded());
}

TEST(SoundPlayerTest, WithoutTheSoundModuleNothingPlaysAndNothingFails) {
    const QString empty = QStringLiteral(GALLOWBY_TEST_TMP "/no-sound-module");
    QDir().mkpath(empty);
    // The second argument points the player at a module folder that exists but is empty. Loading
    // fails, and both Play calls must return quietly with nothing started.
    SoundPlayer player(nullptr, empty);
    player.Play(Image('\0', 2700));
    EXPECT_FALSE(player.OutputLoaded());
    EXPECT_FALSE(player.Started());
    player.Play(Image('\0', 2700));
    EXPECT_FALSE(player.Started());
}

TEST(SoundPlayerTest, PlayingManySoundsPrintsNothingWhateverTheAudioOutput) {
    // qInstallMessageHandler takes a plain function pointer, so the lambda cannot capture; the
    // texts go to a static list cleared at each run.
    static QStringList messages;
    messages.clear();
    {
        // Whatever the audio service says once as it is first reached is not a per-sound message.
        SoundPlayer player;
        player.Play(Image('\0', 2700));
    }
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
    {
        SoundPlayer player;
        const QByteArray miss = Image('\0', 22200);
        // Each Play of the 22200-byte image cuts off the previous one, 20 times in a row, while
        // the handler collects any message.
        for (int i = 0; i < 20; ++i) {
            player.Play(miss);
        }
    }
    // The previous handler is restored before the check, so a failure is reported the usual way.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral("\n")).toStdString();
}

} // namespace
