// Integer division, condition fields and carry, floating-point mode switches and the
// time base.
#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <chrono>
#include <limits>
#include <thread>

#include "runtime/guest/clock.h"
#include "runtime/guest/condition.h"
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

TEST(ConditionTest, ComparesFollowTheOperandTypeAndCopySummaryOverflow) {
    PPCContext ctx{};
    struct Expect {
        uint8_t lt, gt, eq;
    };
    auto check = [&](const PPCCRRegister& f, Expect e, uint8_t so, const char* what) {
        EXPECT_EQ(f.lt, e.lt) << what;
        EXPECT_EQ(f.gt, e.gt) << what;
        EXPECT_EQ(f.eq, e.eq) << what;
        EXPECT_EQ(f.so, so) << what;
    };
    ctx.xer_so = 1;
    // The same bits compare differently signed and unsigned.
    SetCompare<int32_t>(ctx, ctx.cr6, -1, 1);
    check(ctx.cr6, {1, 0, 0}, 1, "signed word");
    SetCompare<uint32_t>(ctx, ctx.cr6, 0xFFFFFFFFu, 1);
    check(ctx.cr6, {0, 1, 0}, 1, "unsigned word");
    ctx.xer_so = 0;
    SetCompare<int64_t>(ctx, ctx.cr1, 0x100000000ll, 0x100000000ll);
    check(ctx.cr1, {0, 0, 1}, 0, "equal doublewords");
    RecordResult<int32_t>(ctx, std::numeric_limits<int32_t>::min());
    check(ctx.cr0, {1, 0, 0}, 0, "record negative");
    RecordResult<int32_t>(ctx, 0);
    check(ctx.cr0, {0, 0, 1}, 0, "record zero");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    SetFloatCompare(ctx.cr1, 1.0, 2.0);
    check(ctx.cr1, {1, 0, 0}, 0, "float less");
    SetFloatCompare(ctx.cr1, -0.0, 0.0);
    check(ctx.cr1, {0, 0, 1}, 0, "signed zeros are equal");
    ctx.xer_so = 1;  // a float compare does not copy it
    SetFloatCompare(ctx.cr1, nan, 1.0);
    check(ctx.cr1, {0, 0, 0}, 1, "unordered");
    SetFloatCompare(ctx.cr2, 1.0, nan);
    check(ctx.cr2, {0, 0, 0}, 1, "unordered, not a number second");
    SetFloatCompare(ctx.cr1, 3.0, 3.0);
    check(ctx.cr1, {0, 0, 1}, 0, "ordered again");
    EXPECT_EQ(ctx.xer_ov, 0);
}

TEST(ConditionTest, CarryOutOfTheOperandWidth) {
    struct Case {
        const char* what;
        uint32_t a, b;
        bool carry_in;
        uint32_t sum;
        uint8_t ca;
    };
    const Case cases[] = {
        {"no carry", 1, 2, false, 3, 0},
        {"wraps", 0xFFFFFFFFu, 1, false, 0, 1},
        {"carry in alone wraps", 0xFFFFFFFFu, 0, true, 0, 1},
        {"carry in without wrap", 0x7FFFFFFFu, 0, true, 0x80000000u, 0},
        {"both halves carry at most once", 0xFFFFFFFFu, 0xFFFFFFFFu, true, 0xFFFFFFFFu, 1},
        // subtract-from: b - a as ~a + b + 1, the carry meaning "no borrow"
        {"5 - 3", ~3u, 5, true, 2, 1},
        {"3 - 5 borrows", ~5u, 3, true, 0xFFFFFFFEu, 0},
        {"x - x", ~7u, 7, true, 0, 1},
    };
    for (const Case& c : cases) {
        PPCContext ctx{};
        ctx.xer_ca = 1 - c.ca;
        EXPECT_EQ(AddCarrying<uint32_t>(ctx, c.a, c.b, c.carry_in), c.sum) << c.what;
        EXPECT_EQ(ctx.xer_ca, c.ca) << c.what;
    }
    PPCContext ctx{};
    EXPECT_EQ(AddCarrying<uint64_t>(ctx, 0xFFFFFFFFull, 1), 0x100000000ull);
    EXPECT_EQ(ctx.xer_ca, 0);  // no carry out of 64 bits
    EXPECT_EQ(AddCarrying<uint64_t>(ctx, ~0ull, 1), 0u);
    EXPECT_EQ(ctx.xer_ca, 1);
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
