// The game's sounds as a PulseAudio server hears them: a private server with a null sink, recorded
// from the sink's monitor with parec, as Debian ships both. Each sound is played only once the
// recording shows the one before it has ended, and each must come out whole, sample for sample.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>
#include <vector>

#include "SoundPlayer.h"
#include "WaveImage.h"

namespace {

constexpr int Rate = 44100;
// Silence after a sound that shows it has ended: 100 ms of the recording.
constexpr int EndingSilence = Rate / 10;
// How much recording may go by before a sound that was asked for must have been heard: far more
// than any latency a server adds, so that only a lost sound runs into it.
constexpr int PatienceSamples = 5 * Rate;

QByteArray ReadResource(const QString& name) {
    QFile file(QStringLiteral(GALLOWBY_SOURCE_DIR "/resources/media/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The samples of a 16-bit mono wave image from its first sound to its last.
std::vector<int16_t> AudibleSamples(const int16_t* samples, std::size_t count) {
    std::size_t first = 0;
    while (first < count && samples[first] == 0) {
        ++first;
    }
    std::size_t last = count;
    while (last > first && samples[last - 1] == 0) {
        --last;
    }
    return std::vector<int16_t>(samples + first, samples + last);
}

std::vector<int16_t> AudibleSamples(const QByteArray& image) {
    const auto wave = WaveImage::Parse(std::string_view(image.constData(), image.size()));
    if (!wave || wave->bitsPerSample != 16 || wave->channels != 1 || wave->sampleRate != Rate) {
        return {};
    }
    return AudibleSamples(reinterpret_cast<const int16_t*>(image.constData() + wave->dataOffset),
                          wave->dataSize / 2);
}

// A PulseAudio server of the test's own, in a private runtime folder, with one null sink.
class PrivateSoundServer {
public:
    PrivateSoundServer() {
        QDir(folder_.path()).mkpath(QStringLiteral("home"));
        QDir(folder_.path()).mkpath(QStringLiteral("run"));
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert(QStringLiteral("HOME"), folder_.filePath(QStringLiteral("home")));
        env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.filePath(QStringLiteral("run")));
        env_.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_.filePath(QStringLiteral("home")));
        env_.remove(QStringLiteral("PULSE_SERVER"));
        Start();
    }
    ~PrivateSoundServer() { Stop(); }

    // The daemonising parent exits only once the server has started (or failed to).
    void Start() {
        const int status = Run(QStringLiteral("pulseaudio"),
                               {QStringLiteral("--daemonize=yes"), QStringLiteral("-n"),
                                QStringLiteral("--exit-idle-time=-1"),
                                QStringLiteral("--load=module-null-sink sink_name=record "
                                               "format=s16le rate=44100 channels=1 norewinds=1"),
                                QStringLiteral("--load=module-native-protocol-unix "
                                               "auth-anonymous=1")});
        started_ = status == 0;
    }
    // Ends the daemon of this runtime folder only, by its own pid file, and returns once it has
    // gone as the server itself tells.
    void Stop() {
        if (!started_) {
            return;
        }
        Run(QStringLiteral("pulseaudio"), {QStringLiteral("--kill")});
        while (Run(QStringLiteral("pulseaudio"), {QStringLiteral("--check")}) == 0) {
        }
        started_ = false;
    }

    bool Started() const { return started_; }
    QString Address() const {
        return QStringLiteral("unix:") + folder_.filePath(QStringLiteral("run/pulse/native"));
    }
    const QProcessEnvironment& Environment() const { return env_; }

private:
    int Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(env_);
        process.start(program, arguments);
        process.waitForFinished(60000);
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QTemporaryDir folder_{QStringLiteral(GALLOWBY_TEST_TMP "/sound-XXXXXX")};
    QProcessEnvironment env_;
    bool started_ = false;
};

// parec on the null sink's monitor: what the server made of every sound, as it is made.
class Recording {
public:
    explicit Recording(const PrivateSoundServer& server) {
        parec_.setProcessEnvironment(server.Environment());
        parec_.start(QStringLiteral("parec"),
                     {QStringLiteral("--server=") + server.Address(),
                      QStringLiteral("--device=record.monitor"), QStringLiteral("--raw"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                      QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10")});
    }
    ~Recording() {
        parec_.kill();
        parec_.waitForFinished();
    }

    // True once parec delivers the monitor's stream.
    bool Running() { return ReadMore() && !samples_.empty(); }

    // Waits for the next sound to appear and end; nullopt when none appears within
    // PatienceSamples of recording.
    std::optional<std::vector<int16_t>> NextSound() {
        const std::size_t deadline = samples_.size() + PatienceSamples;
        std::optional<std::size_t> start;
        while (true) {
            for (; scanned_ < samples_.size(); ++scanned_) {
                if (samples_[scanned_] != 0) {
                    start = start.value_or(scanned_);
                    lastSound_ = scanned_;
                } else if (start && scanned_ - lastSound_ >= EndingSilence) {
                    return AudibleSamples(samples_.data() + *start, scanned_ - *start);
                }
            }
            if ((!start && samples_.size() > deadline) || !ReadMore()) {
                return std::nullopt;
            }
        }
    }

private:
    // Runs the event loop (where an audio output may do its work) until parec delivers more.
    bool ReadMore() {
        if (parec_.bytesAvailable() < 2) {
            QEventLoop loop;
            QObject::connect(&parec_, &QProcess::readyRead, &loop, &QEventLoop::quit);
            QObject::connect(&parec_, &QProcess::finished, &loop, &QEventLoop::quit);
            // Only a guard: parec delivers every 10 ms while it runs.
            QTimer::singleShot(30000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        if (parec_.bytesAvailable() < 2) {
            return false;
        }
        pending_ += parec_.readAll();
        const auto whole = pending_.size() / 2;
        const auto* data = reinterpret_cast<const int16_t*>(pending_.constData());
        samples_.insert(samples_.end(), data, data + whole);
        pending_.remove(0, whole * 2);
        return true;
    }

    QProcess parec_;
    QByteArray pending_;
    std::vector<int16_t> samples_;
    std::size_t scanned_ = 0;
    std::size_t lastSound_ = 0;
};

// The game's side reaches the private server only, and keeps out of the real home folder.
void UseServer(const PrivateSoundServer& server) {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
        qputenv(name, server.Environment().value(QString::fromLatin1(name)).toLocal8Bit());
    }
    qputenv("PULSE_SERVER", server.Address().toLocal8Bit());
}

TEST(SoundRecording, SoundsSpacedBeyondTheirLengthPlayWhole) {
    PrivateSoundServer server;
    ASSERT_TRUE(server.Started()) << "pulseaudio (Debian's pulseaudio package) did not start";
    UseServer(server);
    Recording recording(server);
    ASSERT_TRUE(recording.Running()) << "parec (pulseaudio-utils) recorded nothing";

    const QByteArray miss = ReadResource(QStringLiteral("miss.wav"));
    const QByteArray hit = ReadResource(QStringLiteral("hit.wav"));
    ASSERT_FALSE(AudibleSamples(miss).empty());
    ASSERT_FALSE(AudibleSamples(hit).empty());
    SoundPlayer player;
    // Six misses, as a lost round has them, then a hit and a miss.
    const std::vector<std::pair<const char*, const QByteArray*>> sounds = {
        {"miss 1", &miss}, {"miss 2", &miss}, {"miss 3", &miss}, {"miss 4", &miss},
        {"miss 5", &miss}, {"miss 6", &miss}, {"hit", &hit},     {"miss 7", &miss}};
    for (const auto& [name, image] : sounds) {
        player.Play(*image);
        ASSERT_TRUE(player.Started()) << name;
        const auto heard = recording.NextSound();
        ASSERT_TRUE(heard.has_value()) << name << " was never heard";
        EXPECT_EQ(heard->size(), AudibleSamples(*image).size()) << name << " samples";
        EXPECT_TRUE(*heard == AudibleSamples(*image)) << name << " came out changed";
    }
}

// What the game writes on standard error meanwhile, for the lines it reports.
class CapturedErrors {
public:
    CapturedErrors() {
        std::fflush(stderr);
        saved_ = ::dup(2);
        const QByteArray path = QFile::encodeName(file_.filePath(QStringLiteral("stderr")));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~CapturedErrors() {
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
    }
    // The game's own lines, without what libraries may add.
    QStringList Lines() const {
        QFile file(file_.filePath(QStringLiteral("stderr")));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(file.readAll())
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            .filter(QRegularExpression(QStringLiteral("^gallowby: ")));
    }
    // Runs the event loop until a line has come; false when none has after 30 s.
    bool WaitForLine() {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!Lines().isEmpty()) {
                loop.quit();
            }
        });
        poll.start(10);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        return !Lines().isEmpty();
    }

private:
    QTemporaryDir file_{QStringLiteral(GALLOWBY_TEST_TMP "/stderr-XXXXXX")};
    int saved_ = -1;
};

TEST(SoundRecording, SoundComesBackWhenTheServerDoes) {
    PrivateSoundServer server;
    ASSERT_TRUE(server.Started()) << "pulseaudio (Debian's pulseaudio package) did not start";
    UseServer(server);
    const QByteArray hit = ReadResource(QStringLiteral("hit.wav"));
    const QByteArray miss = ReadResource(QStringLiteral("miss.wav"));
    SoundPlayer player;
    {
        Recording recording(server);
        ASSERT_TRUE(recording.Running());
        player.Play(hit);
        ASSERT_TRUE(recording.NextSound().has_value()) << "the first sound was never heard";
    }
    // The server is restarted during the run: the game plays on the new one.
    server.Stop();
    server.Start();
    ASSERT_TRUE(server.Started());
    Recording recording(server);
    ASSERT_TRUE(recording.Running());
    player.Play(miss);
    EXPECT_TRUE(player.Started());
    const auto heard = recording.NextSound();
    ASSERT_TRUE(heard.has_value()) << "no sound after the server came back";
    EXPECT_TRUE(*heard == AudibleSamples(miss));
}

TEST(SoundRecording, ASoundLostWhileTheServerIsAwayIsReportedOnce) {
    PrivateSoundServer server;
    ASSERT_TRUE(server.Started());
    UseServer(server);
    const QByteArray hit = ReadResource(QStringLiteral("hit.wav"));
    SoundPlayer player;
    {
        Recording recording(server);
        ASSERT_TRUE(recording.Running());
        player.Play(hit);
        ASSERT_TRUE(recording.NextSound().has_value());
    }
    server.Stop();
    CapturedErrors errors;
    player.Play(hit);
    ASSERT_TRUE(errors.WaitForLine()) << "a lost sound was not reported";
    player.Play(hit);
    server.Start();
    Recording recording(server);
    ASSERT_TRUE(recording.Running());
    player.Play(hit);
    ASSERT_TRUE(recording.NextSound().has_value()) << "no sound after the server came back";
    const QStringList lines = errors.Lines();
    ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("gallowby: a sound could not be played: ")))
        << lines[0].toStdString();
}

} // namespace
