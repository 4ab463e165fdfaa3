// Plays a wave image held in memory without waiting: the call returns at once and the sound plays
// on. A new sound cuts off one still playing. An image that cannot be played, or a machine without
// an audio output, plays nothing and reports nothing.
#pragma once

#include <QByteArray>
#include <QObject>
#include <memory>

#include "WaveImage.h"

class QAudioSink;
class QBuffer;

class WavePlayer : public QObject {
    Q_OBJECT
public:
    explicit WavePlayer(QObject* parent = nullptr);
    ~WavePlayer() override;

    // Copies the samples it needs, so the caller may change or drop `image` afterwards.
    void Play(const QByteArray& image);

    // Whether the last Play started a sound on an audio output.
    bool Started() const { return started_; }

protected:
    // The audio output; tests replace it to watch the order of stops and starts.
    virtual bool StartOutput(const WaveImage& format, const QByteArray& samples);
    virtual void StopOutput();

private:
    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QBuffer> buffer_;
    int sinkRate_ = 0;
    int sinkChannels_ = 0;
    int sinkBits_ = 0;
    bool started_ = false;
};
