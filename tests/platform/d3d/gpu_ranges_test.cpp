#include "platform/d3d/gpu_ranges.h"

#include <gtest/gtest.h>

namespace d3d {
namespace {

TEST(GpuRangeTrackerTest, InvalidatedRangesMergeAndClearPartially) {
    GpuRangeTracker tracker;
    uint8_t memory[64] = {};
    tracker.Invalidate(memory + 0, 8);
    tracker.Invalidate(memory + 8, 8);  // touching: merged
    tracker.Invalidate(memory + 32, 8);
    EXPECT_TRUE(tracker.IsInvalidated(memory + 15, 1));
    EXPECT_FALSE(tracker.IsInvalidated(memory + 16, 16));
    EXPECT_TRUE(tracker.IsInvalidated(memory + 16, 17));

    // Clearing the middle of a range keeps both ends.
    tracker.Clear(memory + 4, 8);
    EXPECT_TRUE(tracker.IsInvalidated(memory + 3, 1));
    EXPECT_FALSE(tracker.IsInvalidated(memory + 4, 8));
    EXPECT_TRUE(tracker.IsInvalidated(memory + 12, 1));

    // One clear over several ranges removes them all.
    tracker.Clear(memory, 64);
    EXPECT_FALSE(tracker.IsInvalidated(memory, 64));
}

TEST(GpuRangeTrackerTest, UnlockThroughTheDeviceCallMarksTheProcessTracker) {
    uint8_t texels[16] = {};
    D3DDevice_InvalidateGpuRange(nullptr, texels, sizeof(texels), 0);
    EXPECT_TRUE(GpuRangeTracker::Get().IsInvalidated(texels + 15, 1));
    GpuRangeTracker::Get().Clear(texels, sizeof(texels));
    EXPECT_FALSE(GpuRangeTracker::Get().IsInvalidated(texels, sizeof(texels)));
    D3DDevice_InvalidateGpuRange(nullptr, texels, 0, 0);
    EXPECT_FALSE(GpuRangeTracker::Get().IsInvalidated(texels, sizeof(texels)));
}

}  // namespace
}  // namespace d3d
