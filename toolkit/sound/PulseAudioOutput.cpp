// The sound module: plays PCM samples through the desktop's PulseAudio service (or PipeWire's
// PulseAudio service). Built as a module of its own and loaded on the first sound, so that
// starting the game never waits for the audio libraries.
//
// Each sound is one playback stream that is handed all of its samples at once and then drained.
// The drain makes the server start playing even when the sound is shorter than the stream's
// pre-buffer: a stream fed only as the server asks for data, as Qt Multimedia's audio sink feeds
// it, holds a short sound back until the pre-buffer fills, which it never does, and the next
// sound's stop then throws the held sound away. Nothing here waits for the server: the stream is
// opened and written from the server's own callbacks. A server that goes away is connected to
// again at the next sound, or at once when it went away under a sound waiting to be played.
#include <pulse/pulseaudio.h>

#include <QByteArray>
#include <cstdio>
#include <optional>

#include "AudioOutput.h"

namespace {

// PulseAudio's description of samples: their encoding, rate and channels.
using SampleFormat = pa_sample_spec;

bool IsPlayable(const SampleFormat& format) {
    return pa_sample_spec_valid(&format) != 0;
}

class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop* loop) : loop_(loop) {
        pa_threaded_mainloop_lock(loop_);
    }
    ~LoopLock() { pa_threaded_mainloop_unlock(loop_); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

class PulseAudioOutput : public AudioOutput {
public:
    PulseAudioOutput() {
        loop_ = pa_threaded_mainloop_new();
        if (loop_ == nullptr) {
            return;
        }
        if (pa_threaded_mainloop_start(loop_) < 0) {
            pa_threaded_mainloop_free(loop_);
            loop_ = nullptr;
            return;
        }
        LoopLock lock(loop_);
        Connect();
    }

    ~PulseAudioOutput() override {
        if (loop_ == nullptr) {
            return;
        }
        {
            LoopLock lock(loop_);
            DropStream(); // nothing waits to be played, so nothing connects again
            Disconnect();
        }
        pa_threaded_mainloop_stop(loop_);
        pa_threaded_mainloop_free(loop_);
    }

    PulseAudioOutput(const PulseAudioOutput&) = delete;
    PulseAudioOutput& operator=(const PulseAudioOutput&) = delete;

    bool Start(const WaveImage& wave, const QByteArray& samples) override {
        if (loop_ == nullptr) {
            return false;
        }
        LoopLock lock(loop_);
        DropStream();
        SampleFormat format{};
        format.format = wave.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
        format.rate = static_cast<uint32_t>(wave.sampleRate);
        format.channels = static_cast<uint8_t>(wave.channels);
        if (!IsPlayable(format)) {
            return false;
        }
        // A server that went away (restarted, or not there before) is looked for again at every
        // sound, so that sound comes back with it.
        if (context_ == nullptr || !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) {
            Connect();
            if (context_ == nullptr) {
                return false;
            }
        }
        pending_ = Sound{format, samples};
        if (pa_context_get_state(context_) == PA_CONTEXT_READY) {
            OpenStream();
        }
        return pending_.has_value() || stream_ != nullptr;
    }

    void Stop() override {
        if (loop_ == nullptr) {
            return;
        }
        LoopLock lock(loop_);
        DropStream();
    }

private:
    static constexpr pa_usec_t TargetLatencyUsec = 20000;

    struct Sound {
        SampleFormat format;
        QByteArray samples;
    };

    // A new connection to the server; the sound waiting, if any, plays once it is ready. Never
    // starts a sound server of its own: with none running, nothing plays.
    void Connect() {
        Disconnect();
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Gallowby");
        pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "com.example.gallowby");
        pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
        context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Gallowby",
                                                properties);
        pa_proplist_free(properties);
        if (context_ == nullptr) {
            return;
        }
        wasReady_ = false;
        pa_context_set_state_callback(context_, &PulseAudioOutput::ContextChanged, this);
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            Report(pa_strerror(pa_context_errno(context_)));
            Disconnect();
        }
    }

    // Drops the connection and the stream on it; keeps a sound waiting to be played.
    void Disconnect() {
        if (stream_ != nullptr) {
            pa_stream_set_state_callback(stream_, nullptr, nullptr);
            pa_stream_unref(stream_);
            stream_ = nullptr;
        }
        if (context_ != nullptr) {
            pa_context_set_state_callback(context_, nullptr, nullptr);
            pa_context_disconnect(context_);
            pa_context_unref(context_);
            context_ = nullptr;
        }
    }

    // Tells, once for the whole run, that a sound was lost: a player without sound can then find
    // out why, and a server that stays away does not fill the log.
    void Report(const char* reason) {
        if (!reported_) {
            reported_ = true;
            std::fprintf(stderr, "gallowby: a sound could not be played: %s\n", reason);
        }
    }

    // The callbacks run on the loop's thread with its lock held.
    static void ContextChanged(pa_context* context, void* self) {
        auto* output = static_cast<PulseAudioOutput*>(self);
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_READY) {
            output->wasReady_ = true;
            if (output->pending_ && output->stream_ == nullptr) {
                output->OpenStream();
            }
            return;
        }
        if (PA_CONTEXT_IS_GOOD(state) || !output->pending_) {
            return;
        }
        if (output->wasReady_) {
            // The server went away under a sound: try a new connection for it, once, outside
            // this callback of the connection it replaces.
            pa_mainloop_api_once(pa_threaded_mainloop_get_api(output->loop_),
                                 &PulseAudioOutput::ReconnectForPending, output);
        } else {
            output->Report(pa_strerror(pa_context_errno(context)));
            output->pending_.reset();
        }
    }

    static void ReconnectForPending(pa_mainloop_api*, void* self) {
        auto* output = static_cast<PulseAudioOutput*>(self);
        if (output->pending_ && output->context_ != nullptr &&
            !PA_CONTEXT_IS_GOOD(pa_context_get_state(output->context_))) {
            output->Connect();
        }
    }

    static void StreamChanged(pa_stream* stream, void* self) {
        auto* output = static_cast<PulseAudioOutput*>(self);
        if (stream != output->stream_ || !output->pending_) {
            return;
        }
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_FAILED &&
            PA_CONTEXT_IS_GOOD(pa_context_get_state(output->context_))) {
            output->Report(pa_strerror(pa_context_errno(output->context_)));
            output->pending_.reset();
            return;
        }
        if (state != PA_STREAM_READY) {
            return; // a failed connection plays the sound on its next one
        }
        const QByteArray& samples = output->pending_->samples;
        // The server copies the samples; all of them go in one write, far below the stream's
        // maximum length, and the drain starts the playing whatever the pre-buffer.
        if (pa_stream_write(stream, samples.constData(), static_cast<size_t>(samples.size()),
                            nullptr, 0, PA_SEEK_RELATIVE) == 0) {
            if (pa_operation* drain = pa_stream_drain(stream, nullptr, nullptr)) {
                pa_operation_unref(drain);
            }
        } else {
            output->Report(pa_strerror(pa_context_errno(output->context_)));
        }
        output->pending_.reset();
    }

    void OpenStream() {
        stream_ = pa_stream_new(context_, "Gallowby sound", &pending_->format, nullptr);
        if (stream_ == nullptr) {
            Report(pa_strerror(pa_context_errno(context_)));
            pending_.reset();
            return;
        }
        pa_stream_set_state_callback(stream_, &PulseAudioOutput::StreamChanged, this);
        // A short target latency: the server's default of two seconds lets the server hold a
        // sound that long before it is heard, and a next sound within that time would cut it.
        pa_buffer_attr buffer{};
        buffer.maxlength = static_cast<uint32_t>(-1);
        buffer.tlength =
            static_cast<uint32_t>(pa_usec_to_bytes(TargetLatencyUsec, &pending_->format));
        buffer.prebuf = static_cast<uint32_t>(-1);
        buffer.minreq = static_cast<uint32_t>(-1);
        buffer.fragsize = static_cast<uint32_t>(-1);
        if (pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                       nullptr) < 0) {
            Report(pa_strerror(pa_context_errno(context_)));
            DropStream();
        }
    }

    // Cuts off the sound still playing, if any, and forgets one not yet handed over.
    void DropStream() {
        pending_.reset();
        if (stream_ == nullptr) {
            return;
        }
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream_))) {
            pa_stream_disconnect(stream_);
        }
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    bool wasReady_ = false; // the connection reached the server
    bool reported_ = false;
    pa_stream* stream_ = nullptr;
    std::optional<Sound> pending_;
};

} // namespace

extern "C" Q_DECL_EXPORT AudioOutput* GallowbyCreateAudioOutput() {
    return new PulseAudioOutput();
}
