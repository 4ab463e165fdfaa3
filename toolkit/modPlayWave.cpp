/*
 * Plays a wave image through Qt Multimedia. Play stops the current sound, parses the header,
 * copies the sample bytes and passes them to StartOutput. StartOutput feeds them from an in-memory
 * buffer into an audio sink on the default output device.
 */
#include "modPlayWave.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

WavePlayer::WavePlayer(QObject* parent) : QObject(parent) {}

WavePlayer::~WavePlayer() {
    StopOutput();
}

void WavePlayer::Play(const QByteArray& image) {
    StopOutput();
    started_ = false;
    const auto wave = WaveImage::Parse(std::string_view(image.constData(), image.size()));
    if (!wave) {
        return;
    }
    const QByteArray samples =
        image.mid(static_cast<qsizetype>(wave->dataOffset), static_cast<qsizetype>(wave->dataSize));
    started_ = StartOutput(*wave, samples);
}

bool WavePlayer::StartOutput(const WaveImage& wave, const QByteArray& samples) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return false;
    }
    // The sink is reused while rate, channels and bit depth stay the same and rebuilt only when
    // they change; an unsupported format returns early and keeps the previous sink.
    if (!sink_ || sinkRate_ != wave.sampleRate || sinkChannels_ != wave.channels ||
        sinkBits_ != wave.bitsPerSample) {
        QAudioFormat format;
        format.setSampleRate(wave.sampleRate);
        format.setChannelCount(wave.channels);
        // 8-bit wave samples are unsigned and 16-bit ones signed, matching the only two depths
        // Parse accepts.
        format.setSampleFormat(wave.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
        if (!device.isFormatSupported(format)) {
            return false;
        }
        sink_ = std::make_unique<QAudioSink>(device, format);
        sinkRate_ = wave.sampleRate;
        sinkChannels_ = wave.channels;
        sinkBits_ = wave.bitsPerSample;
    }
    buffer_ = std::make_unique<QBuffer>();
    buffer_->setData(samples);
    buffer_->open(QIODevice::ReadOnly);
    sink_->start(buffer_.get());
    return sink_->error() == QAudio::NoError;
}

void WavePlayer::StopOutput() {
    if (sink_) {
        sink_->stop();
    }
    buffer_.reset();
}
