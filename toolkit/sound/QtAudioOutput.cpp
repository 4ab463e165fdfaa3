// The sound module: plays PCM samples through Qt Multimedia's audio sink. Built as a module of its
// own and loaded on the first sound, so that starting the game never waits for the audio
// libraries.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <memory>

#include "AudioOutput.h"

namespace {

class QtAudioOutput : public AudioOutput {
public:
    ~QtAudioOutput() override { Stop(); }

    // Halts any current sound, then reuses the sink only while rate, channels and bit depth match
    // the previous call; otherwise it builds a new sink, and returns false when there is no
    // default output or it rejects the format.
    bool Start(const WaveImage& wave, const QByteArray& samples) override {
        Stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            return false;
        }
        if (!sink_ || sinkRate_ != wave.sampleRate || sinkChannels_ != wave.channels ||
            sinkBits_ != wave.bitsPerSample) {
            QAudioFormat format;
            format.setSampleRate(wave.sampleRate);
            format.setChannelCount(wave.channels);
            // Exactly 8 bits maps to unsigned 8-bit samples; every other depth, such as 16 or 24,
            // is requested as signed 16-bit.
            format.setSampleFormat(wave.bitsPerSample == 8 ? QAudioFormat::UInt8
                                                           : QAudioFormat::Int16);
            if (!device.isFormatSupported(format)) {
                return false;
            }
            // Assigning destroys the previous sink, if any.
            sink_ = std::make_unique<QAudioSink>(device, format);
            sinkRate_ = wave.sampleRate;
            sinkChannels_ = wave.channels;
            sinkBits_ = wave.bitsPerSample;
        }
        // The sink reads from this buffer while playing, so it is kept as a member.
        buffer_ = std::make_unique<QBuffer>();
        buffer_->setData(samples);
        buffer_->open(QIODevice::ReadOnly);
        sink_->start(buffer_.get());
        return sink_->error() == QAudio::NoError;
    }

    void Stop() override {
        if (sink_) {
            sink_->stop();
        }
        // Reset only after the sink has stopped reading from it.
        buffer_.reset();
    }

private:
    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QBuffer> buffer_;
    int sinkRate_ = 0;
    int sinkChannels_ = 0;
    int sinkBits_ = 0;
};

} // namespace

// C linkage gives an unmangled exported name; the caller owns the returned object.
extern "C" Q_DECL_EXPORT AudioOutput* GallowbyCreateAudioOutput() {
    return new QtAudioOutput();
}
