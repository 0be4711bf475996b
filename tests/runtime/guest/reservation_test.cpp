#include "runtime/guest/reservation.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace kiv::guest {
namespace {

class ReservationTest : public ::testing::Test {
protected:
    void SetUp() override {
        memory_ = GuestMemory::Reserve();
        ASSERT_NE(memory_, nullptr);
        base_ = memory_->base();
    }
    std::unique_ptr<GuestMemory> memory_;
    uint8_t* base_ = nullptr;
};

TEST_F(ReservationTest, UncontendedPairStores) {
    PPCContext ctx{};
    ctx.cr0 = {1, 1, 0, 1};
    StoreU32(base_, 0x4000, 41);
    EXPECT_EQ(LoadAndReserve32(ctx, base_, 0x4000), 41u);
    EXPECT_EQ(ctx.reserved_value, ByteSwap(uint32_t{41}));  // kept as it lies in memory
    StoreConditional32(ctx, base_, 0x4000, 42);
    EXPECT_EQ(LoadU32(base_, 0x4000), 42u);
    EXPECT_EQ(ctx.cr0.lt, 0);
    EXPECT_EQ(ctx.cr0.gt, 0);
    EXPECT_EQ(ctx.cr0.eq, 1);
    EXPECT_EQ(ctx.cr0.so, 1);

    StoreU64(base_, 0x4008, 0x0102030405060708ull);
    EXPECT_EQ(LoadAndReserve64(ctx, base_, 0x4008), 0x0102030405060708ull);
    StoreConditional64(ctx, base_, 0x4008, 0x1112131415161718ull);
    EXPECT_EQ(ctx.cr0.eq, 1);
    EXPECT_EQ(LoadU64(base_, 0x4008), 0x1112131415161718ull);
}

TEST_F(ReservationTest, LosingARaceFailsAndRefreshesReservation) {
    PPCContext ctx{};
    ctx.cr0.so = 1;
    StoreU32(base_, 0x4000, 1);
    StoreU64(base_, 0x4008, 1);
    LoadAndReserve32(ctx, base_, 0x4000);
    std::thread([&] { StoreU32(base_, 0x4000, 99); }).join();
    StoreConditional32(ctx, base_, 0x4000, 2);
    EXPECT_EQ(LoadU32(base_, 0x4000), 99u);
    EXPECT_EQ(ctx.cr0.eq, 0);
    EXPECT_EQ(ctx.cr0.lt, 0);
    EXPECT_EQ(ctx.cr0.gt, 0);
    EXPECT_EQ(ctx.cr0.so, 1);
    EXPECT_EQ(ctx.reserved_value, ByteSwap(uint32_t{99}));
    // The refreshed reservation makes the retry succeed.
    StoreConditional32(ctx, base_, 0x4000, 100);
    EXPECT_EQ(ctx.cr0.eq, 1);
    EXPECT_EQ(LoadU32(base_, 0x4000), 100u);

    LoadAndReserve64(ctx, base_, 0x4008);
    std::thread([&] { StoreU64(base_, 0x4008, 0x500000000ull); }).join();
    StoreConditional64(ctx, base_, 0x4008, 2);
    EXPECT_EQ(ctx.cr0.eq, 0);
    EXPECT_EQ(ctx.reserved_value, ByteSwap(uint64_t{0x500000000ull}));
    EXPECT_EQ(LoadU64(base_, 0x4008), 0x500000000ull);
}

TEST_F(ReservationTest, RetryLoopsCountExactlyUnderContention) {
    constexpr int kThreads = 4;
    constexpr int kIncrements = 20000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            PPCContext ctx{};
            for (int i = 0; i < kIncrements; ++i) {
                do {
                    const uint32_t value = LoadAndReserve32(ctx, base_, 0x5000);
                    StoreConditional32(ctx, base_, 0x5000, value + 1);
                } while (ctx.cr0.eq == 0);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(LoadU32(base_, 0x5000), uint32_t{kThreads * kIncrements});
}

}  // namespace
}  // namespace kiv::guest
