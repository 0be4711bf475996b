#include "game/engine/memory/game_allocator_adaptor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <new>
#include <vector>

#include "game/engine/memory/allocator.h"
#include "game/engine/memory/game_heap_state.h"
#include "game/engine/memory/strided_array.h"
#include "game/engine/memory/sub_heap.h"

namespace game {

namespace {

class GameAllocatorAdaptorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreateGameHeap());
        ASSERT_TRUE(Allocator::Create());
    }
    void TearDown() override {
        Allocator::Destroy();
        DestroyGameHeap();
    }
};

// The tag reaches the Allocator: snapshot-kind blocks come from its region,
// container-tag ones do not, and every block goes back.
TEST_F(GameAllocatorAdaptorTest, ContainersTakeTheirTagsMemory) {
    const Allocator& allocator = *Allocator::Get();
    const uint32_t used_before = allocator.pool(0)->used();
    {
        std::vector<uint64_t, GameAllocatorAdaptor<uint64_t, kMemoryTagGameObject>> region;
        region.assign(100, 7);
        EXPECT_TRUE(allocator.region()->Contains(region.data()));

        std::vector<uint32_t, GameAllocatorAdaptor<uint32_t>> small{1, 2, 3};
        EXPECT_FALSE(allocator.region()->Contains(small.data()));
        EXPECT_FALSE(IsOutsideGameHeap(small.data()));
        EXPECT_EQ(allocator.pool(0)->used(), used_before + 1);  // 12 bytes: the first pool

        // Node containers rebind the adaptor to their node type.
        std::map<int, int, std::less<>, GameAllocatorAdaptor<std::pair<const int, int>>> map;
        for (int i = 0; i < 64; ++i) map[i] = i;
        EXPECT_EQ(map.at(63), 63);
    }
    EXPECT_EQ(allocator.pool(0)->used(), used_before);
}

TEST_F(GameAllocatorAdaptorTest, RequestsBeyondThirtyTwoBitsAreRefused) {
    GameAllocatorAdaptor<uint64_t> adaptor;
    EXPECT_THROW(adaptor.allocate(size_t{1} << 30), std::bad_alloc);
    std::pmr::memory_resource* resource = GameMemoryResource<>::Get();
    EXPECT_THROW(static_cast<void>(resource->allocate(size_t{1} << 33)), std::bad_alloc);
}

// Game memory is word-aligned; the resource aligns further itself and frees
// the whole block it took.
TEST_F(GameAllocatorAdaptorTest, TheResourceAlignsBeyondTheHeapsWord) {
    std::pmr::memory_resource* resource = GameMemoryResource<kMemoryTagContainer>::Get();
    EXPECT_EQ(resource, GameMemoryResource<kMemoryTagContainer>::Get());
    EXPECT_FALSE(resource->is_equal(*GameMemoryResource<kMemoryTagDefault>::Get()));
    const Allocator& allocator = *Allocator::Get();
    std::vector<uint32_t> used_before;
    for (uint32_t i = 0; i < kAllocatorPoolCount; ++i)
        used_before.push_back(allocator.pool(i)->used());
    for (size_t alignment : {size_t{8}, size_t{16}, size_t{64}, size_t{4096}}) {
        for (size_t bytes : {size_t{0}, size_t{1}, size_t{24}, size_t{5000}}) {
            void* block = resource->allocate(bytes, alignment);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignment, 0u) << alignment;
            resource->deallocate(block, bytes, alignment);
        }
    }
    for (uint32_t i = 0; i < kAllocatorPoolCount; ++i) {
        EXPECT_EQ(allocator.pool(i)->used(), used_before[i]) << i;
    }
}

}  // namespace

}  // namespace game
