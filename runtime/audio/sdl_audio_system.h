// The runtime's audio output: one SDL audio device playing a queue of
// interleaved float frames (audio_constants.h: 48 kHz stereo).
//
// The console audio library submits with QueueFrames from any thread and
// learns that more is wanted through the refill callback: whenever the queue
// falls below the low-water mark, the callback is handed once to the
// dispatcher given at creation (which runs it on the thread the runtime
// chooses, e.g. a guest thread), and again only after the queue was refilled
// above the mark. An empty queue plays silence.
#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "runtime/audio/audio_system.h"

namespace kiv::audio {

class SDLAudioSystem final : public AudioSystem {
public:
    // Runs a function where the runtime wants audio notifications to run.
    using FunctionDispatcher = std::function<void(std::function<void()>)>;

    // Null (with the reason in the log) when SDL has no audio device.
    static std::unique_ptr<SDLAudioSystem> Create(FunctionDispatcher dispatcher);
    ~SDLAudioSystem() override;
    SDLAudioSystem(const SDLAudioSystem&) = delete;
    SDLAudioSystem& operator=(const SDLAudioSystem&) = delete;

    size_t QueueFrames(const float* interleaved, size_t frame_count) override;
    size_t queued_frames() const override;
    void SetRefillCallback(std::function<void()> callback) override;

private:
    explicit SDLAudioSystem(FunctionDispatcher dispatcher);
    static void SDLCALL FillCallback(void* user, Uint8* stream, int length);
    void Fill(float* out, size_t frames);

    FunctionDispatcher dispatcher_;
    SDL_AudioDeviceID device_ = 0;
    bool subsystem_started_ = false;
    mutable std::mutex mutex_;
    std::deque<float> samples_;
    std::function<void()> refill_callback_;
    bool refill_requested_ = false;
};

}  // namespace kiv::audio
