/*
 * Plays a wave image through an AudioOutput created by a separately loaded sound module. Play
 * stops the current sound, parses the header, copies only the sample bytes and passes them to
 * StartOutput, which loads the module the first time it is needed.
 */
#include "SoundPlayer.h"

#include <QFile>
#include <QLibrary>

#include "AudioOutput.h"
#include "ProgramFiles.h"

SoundPlayer::SoundPlayer(QObject* parent, QString moduleFolder)
    : QObject(parent), moduleFolder_(std::move(moduleFolder)) {}

SoundPlayer::~SoundPlayer() {
    StopOutput();
}

void SoundPlayer::Play(const QByteArray& image) {
    StopOutput();
    // Cleared before parsing, so a rejected image leaves Started() false instead of reporting the
    // previous sound.
    started_ = false;
    const auto wave = WaveImage::Parse(std::string_view(image.constData(), image.size()));
    if (!wave) {
        return;
    }
    const QByteArray samples =
        image.mid(static_cast<qsizetype>(wave->dataOffset), static_cast<qsizetype>(wave->dataSize));
    started_ = StartOutput(*wave, samples);
}

void SoundPlayer::LoadOutput() {
    // Set before the attempt, so a module that cannot be loaded, or lacks the creating symbol, is
    // not looked for again and output_ stays null.
    loadTried_ = true;
    const QString folder = moduleFolder_.isEmpty()
                               ? QFile::decodeName(ProgramFiles::ModuleFolder().c_str())
                               : moduleFolder_;
    // Only from the program's own module folder, by its full path: never from a search path.
    QLibrary module(folder + QStringLiteral("/lib") + QLatin1String(SoundModuleName));
    const auto create =
        reinterpret_cast<CreateAudioOutputFunction>(module.resolve(CreateAudioOutputSymbol));
    if (create != nullptr) {
        output_.reset(create());
    }
}

bool SoundPlayer::StartOutput(const WaveImage& wave, const QByteArray& samples) {
    if (!loadTried_) {
        LoadOutput();
    }
    return output_ != nullptr && output_->Start(wave, samples);
}

void SoundPlayer::StopOutput() {
    if (output_) {
        output_->Stop();
    }
}
