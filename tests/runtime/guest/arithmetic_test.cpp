// Integer division, floating-point mode switches and the time base.
#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <chrono>
#include <limits>
#include <thread>

#include "runtime/guest/clock.h"
#include "runtime/guest/float_mode.h"
#include "runtime/guest/integer_division.h"

namespace kiv::guest {
namespace {

TEST(IntegerDivisionTest, FaultingCasesGiveZero) {
    constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
    struct Case32 {
        int32_t a, b, expected;
    };
    for (const Case32& c :
         {Case32{7, 2, 3}, Case32{-7, 2, -3}, Case32{5, 0, 0}, Case32{kMin32, -1, 0},
          Case32{kMin32, 1, kMin32}, Case32{kMin32 + 1, -1, std::numeric_limits<int32_t>::max()}}) {
        EXPECT_EQ(DivideSigned32(c.a, c.b), c.expected) << c.a << " / " << c.b;
    }
    EXPECT_EQ(DivideSigned64(kMin64, -1), 0);
    EXPECT_EQ(DivideSigned64(9, 0), 0);
    EXPECT_EQ(DivideSigned64(-9, 4), -2);
    EXPECT_EQ(DivideUnsigned32(0x80000000u, 0), 0u);
    EXPECT_EQ(DivideUnsigned32(0xFFFFFFFFu, 0xFFFFFFFFu), 1u);
    EXPECT_EQ(DivideUnsigned64(10, 0), 0u);
    EXPECT_EQ(DivideUnsigned64(~0ull, 2), 0x7FFFFFFFFFFFFFFFull);
}

TEST(FloatModeTest, SwitchesKeepHostExceptionMasks) {
    const uint32_t saved = _mm_getcsr();
    PPCContext ctx{};  // an image of 0: nothing loaded yet
    EnterVectorFloatMode(ctx);
    EXPECT_EQ(_mm_getcsr() & 0x8040u, 0x8040u);
    EXPECT_EQ(_mm_getcsr() & 0x1F80u, saved & 0x1F80u);  // exceptions stay masked
    EXPECT_EQ(ctx.mxcsr_image, _mm_getcsr());

    EnterScalarFloatMode(ctx);
    EXPECT_EQ(_mm_getcsr() & 0x8040u, 0u);
    EXPECT_EQ(ctx.mxcsr_image & 0x8040u, 0u);

    // No change needed: the control register is left alone.
    _mm_setcsr(_mm_getcsr() | 0x8000u);
    EnterScalarFloatMode(ctx);
    EXPECT_EQ(_mm_getcsr() & 0x8000u, 0x8000u);
    _mm_setcsr(saved);
}

TEST(GuestClockTest, TimeBaseRunsAtFiftyMegahertz) {
    EXPECT_EQ(kiv::chrono::Clock::guest_tick_frequency(), 50'000'000u);
    const auto start = std::chrono::steady_clock::now();
    const uint64_t first = kiv::chrono::Clock::QueryGuestTickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const uint64_t second = kiv::chrono::Clock::QueryGuestTickCount();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const uint64_t elapsed_ticks =
        std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 20;
    EXPECT_GE(second - first, 20u * 50'000u);  // at least 20 ms worth
    EXPECT_LE(second - first, elapsed_ticks);
}

}  // namespace
}  // namespace kiv::guest
