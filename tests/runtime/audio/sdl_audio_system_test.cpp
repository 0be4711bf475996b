// The audio system on SDL's dummy driver, which consumes frames in real time.
#include "runtime/audio/sdl_audio_system.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "runtime/audio/audio_constants.h"

namespace kiv::audio {
namespace {

class SDLAudioSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        system_ = SDLAudioSystem::Create([this](std::function<void()> fn) {
            ++dispatched_;
            fn();
        });
        ASSERT_NE(system_, nullptr) << SDL_GetError();
    }

    template <typename Pred>
    static bool WaitFor(Pred pred) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    std::unique_ptr<SDLAudioSystem> system_;
    std::atomic<int> dispatched_{0};
};

TEST_F(SDLAudioSystemTest, QueueIsBoundedAndPlaysOut) {
    std::vector<float> frames((kQueueCapacityFrames + 100) * kChannels, 0.25f);
    const size_t taken = system_->QueueFrames(frames.data(), kQueueCapacityFrames + 100);
    EXPECT_LE(taken, kQueueCapacityFrames);
    EXPECT_GE(taken, kQueueCapacityFrames - 2 * kDeviceFrames) << "little consumed meanwhile";
    EXPECT_TRUE(WaitFor([&] { return system_->queued_frames() == 0; }));
}

TEST_F(SDLAudioSystemTest, RefillIsDispatchedOncePerDrop) {
    std::atomic<int> refills{0};
    system_->SetRefillCallback([&] { ++refills; });
    std::vector<float> frames(kLowWaterFrames * 2 * kChannels, 0.0f);
    system_->QueueFrames(frames.data(), kLowWaterFrames * 2);
    ASSERT_TRUE(WaitFor([&] { return refills.load() == 1; }));
    // Staying below the mark asks no more.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(refills.load(), 1);
    EXPECT_EQ(dispatched_.load(), 1);
    // Refilled above the mark, the next drop asks again.
    system_->QueueFrames(frames.data(), kLowWaterFrames * 2);
    EXPECT_TRUE(WaitFor([&] { return refills.load() == 2; }));
}

}  // namespace
}  // namespace kiv::audio
