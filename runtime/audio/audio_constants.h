// The output format and queue sizes of the runtime's audio system.
#pragma once

#include <cstddef>

namespace kiv::audio {

// Interleaved 32-bit float frames, 48 kHz stereo: what the console's mixer
// hands over after its own down-mix.
inline constexpr int kSampleRate = 48000;
inline constexpr int kChannels = 2;
// Frames SDL asks for per callback (about 10.7 ms).
inline constexpr int kDeviceFrames = 512;
// The queue holds at most a quarter second; below the low-water mark the
// refill callback is dispatched.
inline constexpr size_t kQueueCapacityFrames = kSampleRate / 4;
inline constexpr size_t kLowWaterFrames = kSampleRate / 20;

}  // namespace kiv::audio
