#include "runtime/guest/critical_region.h"

#include <gtest/gtest.h>

#include <thread>

namespace kiv::guest {
namespace {

using kiv::thread::global_critical_region;

bool OtherThreadCanLock() {
    bool locked = false;
    std::thread([&] {
        locked = global_critical_region::mutex().try_lock();
        if (locked) global_critical_region::mutex().unlock();
    }).join();
    return locked;
}

TEST(CriticalRegionTest, NestedEntriesFromMsrWrites) {
    PPCContext ctx{};
    ASSERT_EQ(global_critical_region::nesting().load(), 0u);
    EXPECT_EQ(ReadMsr(), 0x8000u);

    WriteMsr(ctx, 0, /*from_r13=*/true);
    WriteMsr(ctx, 0, /*from_r13=*/true);
    EXPECT_EQ(global_critical_region::nesting().load(), 2u);
    EXPECT_EQ(ReadMsr(), 0u);  // the holder may read: the mutex is recursive
    EXPECT_FALSE(OtherThreadCanLock());

    WriteMsr(ctx, 0x8000, /*from_r13=*/false);
    EXPECT_EQ(global_critical_region::nesting().load(), 1u);
    EXPECT_EQ(ReadMsr(), 0u);
    EXPECT_FALSE(OtherThreadCanLock());

    WriteMsr(ctx, 0x8000, /*from_r13=*/false);
    EXPECT_EQ(global_critical_region::nesting().load(), 0u);
    EXPECT_EQ(ReadMsr(), 0x8000u);
    EXPECT_TRUE(OtherThreadCanLock());
}

TEST(CriticalRegionTest, WritesReplaceOnlyTheTwoBits) {
    PPCContext ctx{};
    ctx.msr = 0x12340001;
    WriteMsr(ctx, 0xFFFFFFFF, true);
    EXPECT_EQ(ctx.msr, 0x12348021u);
    WriteMsr(ctx, 0x00000000, false);
    EXPECT_EQ(ctx.msr, 0x12340001u);
    EXPECT_EQ(global_critical_region::nesting().load(), 0u);
}

TEST(CriticalRegionTest, LeaveWithoutEntryKeepsTheCounter) {
    PPCContext ctx{};
    WriteMsr(ctx, 0x8000, false);
    EXPECT_EQ(ctx.msr, 0x8000u);
    EXPECT_EQ(global_critical_region::nesting().load(), 0u);
    EXPECT_EQ(ReadMsr(), 0x8000u);
    EXPECT_TRUE(OtherThreadCanLock());
}

TEST(CriticalRegionTest, ReadWaitsForAnotherThreadsRegion) {
    PPCContext ctx{};
    WriteMsr(ctx, 0, true);
    uint32_t seen = 1;
    std::thread reader([&] { seen = ReadMsr(); });
    // The reader blocks on the mutex until the region is left, so it sees depth 0.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    WriteMsr(ctx, 0x8000, false);
    reader.join();
    EXPECT_EQ(seen, 0x8000u);
}

}  // namespace
}  // namespace kiv::guest
