// Plays a wave image held in memory without waiting: the call returns at once and the sound plays
// on. A new sound cuts off one still playing. An image that cannot be played, a machine without
// an audio output, or a program folder without the sound module plays nothing and reports nothing.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

#include "WaveImage.h"

class AudioOutput;

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    // `moduleFolder` holds the sound module; the program's module folder when empty.
    explicit SoundPlayer(QObject* parent = nullptr, QString moduleFolder = QString());
    ~SoundPlayer() override;

    // Copies the samples it needs, so the caller may change or drop `image` afterwards.
    void Play(const QByteArray& image);

    // Whether the last Play started a sound on an audio output.
    bool Started() const { return started_; }
    // Whether the sound module has been loaded (it is, at the first sound, when it can be).
    bool OutputLoaded() const { return output_ != nullptr; }

protected:
    // The audio output; tests replace it to watch the order of stops and starts.
    virtual bool StartOutput(const WaveImage& format, const QByteArray& samples);
    virtual void StopOutput();

private:
    void LoadOutput();

    QString moduleFolder_;
    bool loadTried_ = false;
    std::unique_ptr<AudioOutput> output_;
    bool started_ = false;
};
