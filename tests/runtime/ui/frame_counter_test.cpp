#include "runtime/ui/frame_counter.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace kiv::ui {
namespace {

class FrameCounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFrameCounterForTesting([this] { return now_; });
    }
    void TearDown() override { ResetFrameCounterForTesting(nullptr); }
    int64_t now_ = 1'000'000'000;
};

TEST_F(FrameCounterTest, NothingBeforeTheFirstFrame) {
    const FrameStats stats = GetFrameStats();
    EXPECT_EQ(stats.frame_count, 0u);
    EXPECT_EQ(stats.frames_per_second, 0.0);
    EXPECT_EQ(stats.frame_time_ms, 0.0);
}

TEST_F(FrameCounterTest, RatesWaitForHalfASecond) {
    for (int i = 1; i <= 29; ++i) {
        now_ += 500'000'000 / 30;
        CountFrame();
    }
    FrameStats stats = GetFrameStats();
    EXPECT_EQ(stats.frame_count, 29u);
    EXPECT_EQ(stats.frames_per_second, 0.0);
    EXPECT_EQ(stats.frame_time_ms, 0.0);

    now_ = 1'500'000'000;  // the 30th frame lands exactly on 0.5 s
    CountFrame();
    stats = GetFrameStats();
    EXPECT_EQ(stats.frame_count, 30u);
    EXPECT_DOUBLE_EQ(stats.frames_per_second, 60.0);
    EXPECT_NEAR(stats.frame_time_ms, 16.7, 0.05);

    // The next window starts at the recompute: 10 frames over 1 s give 10 fps.
    for (int i = 0; i < 9; ++i) CountFrame();
    now_ += 1'000'000'000;
    CountFrame();
    stats = GetFrameStats();
    EXPECT_EQ(stats.frame_count, 40u);
    EXPECT_DOUBLE_EQ(stats.frames_per_second, 10.0);
    EXPECT_DOUBLE_EQ(stats.frame_time_ms, 100.0);
}

TEST_F(FrameCounterTest, StartingTheClockOpensANewWindow) {
    now_ += 3'000'000'000;
    StartFrameCounterClock();
    now_ += 250'000'000;
    CountFrame();  // 0.25 s after the start: too early, although 3.25 s after the reset
    EXPECT_EQ(GetFrameStats().frames_per_second, 0.0);
    EXPECT_EQ(GetFrameStats().frame_count, 1u);
    now_ += 250'000'000;
    CountFrame();
    EXPECT_DOUBLE_EQ(GetFrameStats().frames_per_second, 4.0);
}

TEST_F(FrameCounterTest, CountsEveryFrameFromManyThreads) {
    ResetFrameCounterForTesting(nullptr);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 1000; ++i) {
                CountFrame();
                GetFrameStats();
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(GetFrameStats().frame_count, 4000u);
}

}  // namespace
}  // namespace kiv::ui
