// An audio output for PCM samples held in memory. The real one lives in the sound module
// (toolkit/sound), which the sound player loads from the program folder on the first sound: the
// audio libraries it needs are many and large, and the game must not wait for them to start.
#pragma once

#include <QByteArray>

#include "WaveImage.h"

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts playing `samples` in the format of `wave` and returns at once; false when nothing
    // plays (no audio device, a format the device refuses). A sound still playing is cut off.
    virtual bool Start(const WaveImage& wave, const QByteArray& samples) = 0;
    virtual void Stop() = 0;
};

// The sound module's one exported function: a new output, owned by the caller.
using CreateAudioOutputFunction = AudioOutput* (*)();
constexpr const char* CreateAudioOutputSymbol = "GallowbyCreateAudioOutput";
constexpr const char* SoundModuleName = "gallowby_sound";
