#include "game/engine/core/clock.h"

#include <gtest/gtest.h>

#include "game/engine/core/thread.h"

namespace game {

namespace {

TEST(ClockTest, TicksMeasureTheIntervalAndRepeatIt) {
    Clock clock;
    clock.Init();
    EXPECT_GT(clock.frequency, 0);
    EXPECT_EQ(clock.start, clock.current);
    EXPECT_EQ(clock.previous, clock.current);
    const float first = clock.Tick(true);
    EXPECT_GE(first, 0.0f);
    EXPECT_LT(first, 0.5f);
    Thread::Sleep(20);
    const float slept = clock.Tick(true);
    EXPECT_GE(slept, 0.019f);
    EXPECT_EQ(clock.Tick(false), slept);  // no new reading
    EXPECT_EQ(clock.Tick(false), slept);
}

// The millisecond clock is process state that only goes one way, so its whole
// life is one test.
TEST(ClockTest, MillisecondClockReadsZeroUntilInitialised) {
    EXPECT_EQ(Clock::NowMilliseconds(), 0u);
    InitMillisecondClock();
    InitMillisecondClock();
    const uint32_t before = Clock::NowMilliseconds();
    Thread::Sleep(30);
    const uint32_t elapsed = Clock::ElapsedMilliseconds(before);
    EXPECT_GE(elapsed, 29u);
    EXPECT_LT(elapsed, 5000u);
    EXPECT_EQ(TickDelta(0xFFFFFFF0u, 0x10u), 0x20u);  // across the wrap
}

}  // namespace

}  // namespace game
