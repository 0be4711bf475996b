#include "runtime/audio/sdl_audio_system.h"

#include <algorithm>
#include <utility>

#include "runtime/audio/audio_constants.h"
#include "runtime/logging/logging.h"

namespace kiv::audio {
namespace {

kiv::LogCategory kAudioLog("audio");

}  // namespace

std::unique_ptr<SDLAudioSystem> SDLAudioSystem::Create(FunctionDispatcher dispatcher) {
    std::unique_ptr<SDLAudioSystem> system(new SDLAudioSystem(std::move(dispatcher)));
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        KIV_LOG(kAudioLog, spdlog::level::err, "SDL audio does not start: {}", SDL_GetError());
        return nullptr;
    }
    system->subsystem_started_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = kDeviceFrames;
    wanted.callback = &SDLAudioSystem::FillCallback;
    wanted.userdata = system.get();
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts if the device wants another format.
    system->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (system->device_ == 0) {
        KIV_LOG(kAudioLog, spdlog::level::err, "Cannot open an audio device: {}", SDL_GetError());
        return nullptr;
    }
    KIV_LOG(kAudioLog, spdlog::level::info, "Audio device open ({} driver)",
            SDL_GetCurrentAudioDriver());
    SDL_PauseAudioDevice(system->device_, 0);
    return system;
}

SDLAudioSystem::SDLAudioSystem(FunctionDispatcher dispatcher)
    : dispatcher_(std::move(dispatcher)) {}

SDLAudioSystem::~SDLAudioSystem() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for a running callback
    }
    if (subsystem_started_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

size_t SDLAudioSystem::QueueFrames(const float* interleaved, size_t frame_count) {
    std::lock_guard lock(mutex_);
    const size_t queued = samples_.size() / kChannels;
    const size_t taken = std::min(frame_count, kQueueCapacityFrames - queued);
    samples_.insert(samples_.end(), interleaved, interleaved + taken * kChannels);
    if (samples_.size() / kChannels >= kLowWaterFrames) {
        refill_requested_ = false;
    }
    return taken;
}

size_t SDLAudioSystem::queued_frames() const {
    std::lock_guard lock(mutex_);
    return samples_.size() / kChannels;
}

void SDLAudioSystem::SetRefillCallback(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    refill_callback_ = std::move(callback);
    // Only a drop from above the mark asks for more: a queue that is already
    // short when the callback arrives is its owner's to fill first.
    refill_requested_ = samples_.size() / kChannels < kLowWaterFrames;
}

void SDLCALL SDLAudioSystem::FillCallback(void* user, Uint8* stream, int length) {
    static_cast<SDLAudioSystem*>(user)->Fill(
        reinterpret_cast<float*>(stream),
        static_cast<size_t>(length) / (sizeof(float) * kChannels));
}

void SDLAudioSystem::Fill(float* out, size_t frames) {
    std::function<void()> refill;
    {
        std::lock_guard lock(mutex_);
        const size_t available = std::min(frames * kChannels, samples_.size());
        std::copy_n(samples_.begin(), available, out);
        samples_.erase(samples_.begin(), samples_.begin() + static_cast<ptrdiff_t>(available));
        std::fill(out + available, out + frames * kChannels, 0.0f);
        if (samples_.size() / kChannels < kLowWaterFrames && !refill_requested_ &&
            refill_callback_) {
            refill_requested_ = true;
            refill = refill_callback_;
        }
    }
    // Outside the lock: the dispatcher may run the callback at once, and the
    // callback may queue more frames.
    if (refill && dispatcher_) {
        dispatcher_(std::move(refill));
    }
}

}  // namespace kiv::audio
