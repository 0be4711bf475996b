#include "game/engine/memory/sub_heap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/engine/memory/game_heap.h"
#include "game/engine/memory/memory_constants.h"
#include "tests/game/engine/memory/recording_owner.h"

namespace game {

namespace {

constexpr uint32_t kRegion = 1 << 16;

class SubHeapTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(heap_.Init(kRegion)); }
    RecordingOwner owner_;
    SubHeap heap_{&owner_};
};

TEST_F(SubHeapTest, CountsPayloadSizesNotRequests) {
    EXPECT_EQ(owner_.last_size, kRegion);
    EXPECT_EQ(owner_.last_tag, 0u);
    void* a = heap_.Alloc(kMinBlockPayload + 1);
    EXPECT_EQ(heap_.used(), kMinBlockPayload + kGameHeapAlignment);
    void* b = heap_.Alloc(1000);
    EXPECT_EQ(heap_.used(), kMinBlockPayload + kGameHeapAlignment + 1000);
    heap_.Free(a);
    heap_.Free(nullptr);
    EXPECT_EQ(heap_.used(), 1000u);
    EXPECT_EQ(heap_.peak(), kMinBlockPayload + kGameHeapAlignment + 1000);
    EXPECT_EQ(heap_.BlockSize(b), 1000u);
    EXPECT_EQ(heap_.Alloc(kRegion), nullptr);  // no room: counters unchanged
    EXPECT_EQ(heap_.used(), 1000u);
}

TEST_F(SubHeapTest, ContainsTheRegionOnly) {
    auto* start = static_cast<uint8_t*>(heap_.region());
    EXPECT_TRUE(heap_.Contains(start));
    EXPECT_TRUE(heap_.Contains(start + kRegion - 1));
    EXPECT_FALSE(heap_.Contains(start + kRegion));
    EXPECT_FALSE(heap_.Contains(start - 1));
    EXPECT_EQ(heap_.QuerySize(), kRegion);
}

// An image taken and put back restores the blocks, their contents and the
// count of used bytes, whatever happened in between.
TEST_F(SubHeapTest, SnapshotAndRestoreRoundTrip) {
    auto* kept = static_cast<char*>(heap_.Alloc(64));
    std::strcpy(kept, "before");
    const uint32_t used = heap_.used();
    std::vector<uint8_t> image(heap_.QuerySize() + 100, 0xEE);
    heap_.Snapshot(image.data(), static_cast<uint32_t>(image.size()));
    EXPECT_EQ(image[kRegion], 0xEE);  // clamped to the capacity

    std::strcpy(kept, "after");
    heap_.Free(kept);
    void* other = heap_.Alloc(3000);
    ASSERT_NE(other, nullptr);
    const uint32_t peak = heap_.peak();

    heap_.Restore(image.data(), static_cast<uint32_t>(image.size()));
    EXPECT_STREQ(kept, "before");
    EXPECT_EQ(heap_.used(), used);
    EXPECT_EQ(heap_.peak(), peak);
    EXPECT_EQ(heap_.BlockSize(kept), 64u);
    heap_.Free(kept);
    EXPECT_EQ(heap_.used(), 0u);
}

TEST_F(SubHeapTest, InitReplacesTheRegionAndFailuresLeaveItNotReady) {
    void* first_region = heap_.region();
    ASSERT_TRUE(heap_.Init(kRegion * 2));
    EXPECT_EQ(owner_.live(), 1u);  // the first region went back
    EXPECT_EQ(heap_.used(), 0u);
    (void)first_region;

    EXPECT_FALSE(heap_.Init(GameHeap::Overhead() + kMinBlockPayload - 1));  // too small
    EXPECT_FALSE(heap_.ready());
    owner_.refuse = true;
    EXPECT_FALSE(heap_.Init(kRegion));
    EXPECT_FALSE(heap_.ready());
    heap_.Shutdown();
    EXPECT_EQ(owner_.live(), 0u);
    EXPECT_EQ(heap_.capacity(), 0u);
}

TEST_F(SubHeapTest, RecordsTheLargestRequestEvenWhenItFails) {
    // Larger than anything else in this program, so the globals start over.
    const uint32_t big = 0x7000000;
    heap_.Alloc(100);
    heap_.Alloc(big);
    heap_.Alloc(big / 2);
    heap_.Alloc(big);
    EXPECT_EQ(SubHeap::LargestRequest(), big);
    EXPECT_EQ(SubHeap::LargestRequestCount(), 2u);
}

}  // namespace

}  // namespace game
