// The runtime's audio output as the console audio library sees it: a queue of
// interleaved float frames (audio_constants.h: 48 kHz stereo) that plays out,
// and a callback that asks for more when the queue runs low. The runtime holds
// one behind this interface; SDLAudioSystem is the implementation.
#pragma once

#include <cstddef>
#include <functional>

namespace kiv::audio {

class AudioSystem {
public:
    virtual ~AudioSystem() = default;

    // Any thread. Takes up to the queue's free room; returns the frames taken.
    virtual size_t QueueFrames(const float* interleaved, size_t frame_count) = 0;
    virtual size_t queued_frames() const = 0;
    // Any thread. The callback is dispatched once each time the queue drops
    // below the low-water mark from above it.
    virtual void SetRefillCallback(std::function<void()> callback) = 0;
};

}  // namespace kiv::audio
