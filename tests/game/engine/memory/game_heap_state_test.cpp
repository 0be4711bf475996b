#include "game/engine/memory/game_heap_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "game/engine/memory/memory_constants.h"
#include "platform/xapi/memory/physical_memory.h"

namespace game {

namespace {

class GameHeapStateTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(CreateGameHeap()); }
    void TearDown() override { DestroyGameHeap(); }
};

TEST_F(GameHeapStateTest, CreateAndDestroySetTheGlobals) {
    const GameHeapState& state = GetGameHeapState();
    EXPECT_TRUE(state.ready);
    EXPECT_NE(state.heap, nullptr);
    EXPECT_EQ(state.attributes, kGameHeapAttributes);
    EXPECT_EQ(state.physicalBytes, xapi::XPhysicalSize(state.block));
    EXPECT_GE(state.physicalBytes, kGameHeapBytes);
    EXPECT_EQ(state.peakPhysicalBytes, state.physicalBytes);

    DestroyGameHeap();
    EXPECT_FALSE(state.ready);
    EXPECT_EQ(state.block, nullptr);
    EXPECT_EQ(state.heap, nullptr);
    EXPECT_EQ(state.physicalBytes, 0u);
    // Destroying twice is harmless; SetUp's heap is gone, so build the next one.
    DestroyGameHeap();
    ASSERT_TRUE(CreateGameHeap());
}

// The range test uses the fixed 40 MiB, not the platform's rounded size.
TEST_F(GameHeapStateTest, OutsideTestBoundsTheFixedBlock) {
    const auto* start = static_cast<const uint8_t*>(GetGameHeapState().block);
    EXPECT_FALSE(IsOutsideGameHeap(start));
    EXPECT_FALSE(IsOutsideGameHeap(start + kGameHeapBytes - 1));
    EXPECT_TRUE(IsOutsideGameHeap(start + kGameHeapBytes));
    EXPECT_TRUE(IsOutsideGameHeap(start - 1));
    EXPECT_TRUE(IsOutsideGameHeap(nullptr));
}

TEST_F(GameHeapStateTest, EntryPointsRefuseBadSizesAndReallocLikeTheHeap) {
    EXPECT_EQ(GameHeapAlloc(0), nullptr);
    EXPECT_EQ(GameHeapAlloc(kMaxBlockSize), nullptr);

    auto* block = static_cast<uint8_t*>(GameHeapRealloc(nullptr, 40));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 4, 0u);
    EXPECT_FALSE(IsOutsideGameHeap(block));
    EXPECT_GE(FallbackBlockSize(block), 40u);
    std::memset(block, 0x5A, 40);
    // A neighbour keeps the block from growing in place, so it moves.
    void* neighbour = GameHeapAlloc(40);
    auto* grown = static_cast<uint8_t*>(GameHeapRealloc(block, 4000));
    ASSERT_NE(grown, nullptr);
    for (int i = 0; i < 40; ++i) ASSERT_EQ(grown[i], 0x5A) << i;
    EXPECT_EQ(GameHeapRealloc(grown, 0), nullptr);
    // The freed block is served again.
    void* again = GameHeapAlloc(4000);
    EXPECT_EQ(again, grown);
    GameHeapFree(again);
    GameHeapFree(neighbour);
    GameHeapFree(nullptr);
}

TEST_F(GameHeapStateTest, FallbackSizeOfAPhysicalBlockIsThePlatformsSize) {
    void* physical =
        xapi::XPhysicalAlloc(5000, kPhysicalHighestAddress, kPhysicalAlignment, kPhysicalProtect);
    ASSERT_NE(physical, nullptr);
    EXPECT_TRUE(IsOutsideGameHeap(physical));
    EXPECT_EQ(FallbackBlockSize(physical), xapi::XPhysicalSize(physical));
    EXPECT_GE(FallbackBlockSize(physical), 5000u);
    xapi::XPhysicalFree(physical);
}

TEST_F(GameHeapStateTest, AdapterServesTheHeapAndIgnoresTheTag) {
    AllocationInterface& adapter = GetGameHeapAdapter();
    void* block = adapter.Alloc(64, kMemoryTagGameObject);
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(IsOutsideGameHeap(block));
    void* grown = adapter.Realloc(block, 128, kMemoryTagUi);
    ASSERT_NE(grown, nullptr);
    EXPECT_GE(FallbackBlockSize(grown), 128u);
    adapter.Free(grown);
    EXPECT_EQ(adapter.Alloc(0, kMemoryTagDefault), nullptr);
}

TEST(EngineRunningTest, SetAndClear) {
    EXPECT_TRUE(SetEngineRunning());
    EXPECT_TRUE(IsEngineRunning());
    ClearEngineRunning();
    EXPECT_FALSE(IsEngineRunning());
}

}  // namespace

}  // namespace game
