#include "game/engine/memory/allocator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "game/engine/memory/game_heap.h"
#include "game/engine/memory/game_heap_state.h"
#include "game/engine/memory/memory_constants.h"
#include "game/engine/memory/strided_array.h"
#include "game/engine/memory/sub_heap.h"
#include "platform/xapi/memory/physical_memory.h"

namespace game {

namespace {

// The heap and the allocator for one test, torn down in the game's order.
class AllocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreateGameHeap());
        ASSERT_TRUE(Allocator::Create());
        allocator_ = Allocator::Get();
    }
    void TearDown() override {
        Allocator::Destroy();
        DestroyGameHeap();
    }
    Allocator* allocator_ = nullptr;
};

enum class Route { kNull, kPool0, kPool1, kPool5, kRegion, kGameHeap, kPhysical };

Route RouteOf(const Allocator& allocator, const void* block) {
    if (block == nullptr) return Route::kNull;
    if (allocator.region()->Contains(block)) return Route::kRegion;
    if (allocator.pool(0)->Contains(block)) return Route::kPool0;
    if (allocator.pool(1)->Contains(block)) return Route::kPool1;
    if (allocator.pool(5)->Contains(block)) return Route::kPool5;
    return IsOutsideGameHeap(block) ? Route::kPhysical : Route::kGameHeap;
}

struct RouteCase {
    const char* name;
    MemoryTag tag;
    uint32_t size;
    Route route;
    uint32_t usable;  // GetSize of the block
    friend std::ostream& operator<<(std::ostream& out, const RouteCase& c) { return out << c.name; }
};

class AllocatorRouteTest : public AllocatorTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(AllocatorRouteTest, RoutesByTagKindAndSize) {
    const RouteCase& c = GetParam();
    void* block = allocator_->Alloc(c.size, c.tag);
    EXPECT_EQ(RouteOf(*allocator_, block), c.route);
    EXPECT_EQ(allocator_->GetSize(block), c.usable);
    allocator_->Free(block);
}

constexpr uint32_t kLargestPool = kPoolBlockSizes[kAllocatorPoolCount - 1];

INSTANTIATE_TEST_SUITE_P(
    Cases, AllocatorRouteTest,
    ::testing::Values(
        RouteCase{"ZeroSizeFitsTheFirstPool", kMemoryTagDefault, 0, Route::kPool0,
                  kPoolBlockSizes[0]},
        RouteCase{"PoolBlockSizeIsItsSize", kMemoryTagDefault, 5, Route::kPool0,
                  kPoolBlockSizes[0]},
        RouteCase{"NextPoolWhenTooSmall", kMemoryTagContainer, kPoolBlockSizes[0] + 1,
                  Route::kPool1, kPoolBlockSizes[1]},
        RouteCase{"LargestPool", kMemoryTagContainer, kLargestPool, Route::kPool5, kLargestPool},
        RouteCase{"ContainerPastEveryPool", kMemoryTagContainer, kLargestPool + 1, Route::kGameHeap,
                  kLargestPool + kGameHeapAlignment},
        RouteCase{"OtherTagsSkipPools", kMemoryTagText, 10, Route::kGameHeap, kMinBlockPayload},
        RouteCase{"ZeroSizeOnTheHeapIsRefused", kMemoryTagText, 0, Route::kNull, 0},
        RouteCase{"GameObjectsInTheRegion", kMemoryTagGameObject, 100, Route::kRegion, 104},
        RouteCase{"ZeroSizeInTheRegionIsRefused", kMemoryTagGameObject, 0, Route::kNull, 0},
        RouteCase{"RenderBuffersArePhysical", kMemoryTagRender, 100, Route::kPhysical, 4096},
        RouteCase{"TagOutsideTheTableIsDefault", 40, 100, Route::kGameHeap, 104}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AllocatorTest, AFullRegionDoesNotFallBack) {
    std::vector<void*> blocks;
    while (void* block = allocator_->Alloc(64 * 1024, kMemoryTagGameObject))
        blocks.push_back(block);
    EXPECT_GT(blocks.size(), 40u);
    EXPECT_EQ(allocator_->Alloc(64 * 1024, kMemoryTagGameObject), nullptr);
    // The game heap has room all the same.
    void* heap_block = allocator_->Alloc(64 * 1024, kMemoryTagDefault);
    EXPECT_EQ(RouteOf(*allocator_, heap_block), Route::kGameHeap);
    allocator_->Free(heap_block);
    for (void* block : blocks) allocator_->Free(block);
    EXPECT_EQ(allocator_->region()->used(), 0u);
}

TEST_F(AllocatorTest, ExhaustedPoolsFlagUntilUpdate) {
    uint32_t total = 0;
    for (uint32_t count : kPoolBlockCounts) total += count;
    std::vector<void*> blocks;
    for (uint32_t i = 0; i < total; ++i) blocks.push_back(allocator_->Alloc(0, kMemoryTagDefault));
    // Filling a pool made each request after it try that pool first.
    EXPECT_TRUE(allocator_->PoolFailed(0));
    EXPECT_FALSE(allocator_->PoolFailed(kAllocatorPoolCount - 1));
    EXPECT_EQ(allocator_->pool(kAllocatorPoolCount - 1)->used(),
              kPoolBlockCounts[kAllocatorPoolCount - 1]);
    allocator_->Update();
    for (uint32_t i = 0; i < kAllocatorPoolCount; ++i) EXPECT_FALSE(allocator_->PoolFailed(i));
    // Every pool refuses in turn, then the heap serves it.
    void* overflow = allocator_->Alloc(0, kMemoryTagDefault);
    EXPECT_EQ(overflow, nullptr);  // the heap refuses zero bytes
    void* small = allocator_->Alloc(8, kMemoryTagContainer);
    EXPECT_EQ(RouteOf(*allocator_, small), Route::kGameHeap);
    for (uint32_t i = 0; i < kAllocatorPoolCount; ++i) EXPECT_TRUE(allocator_->PoolFailed(i)) << i;
    allocator_->Update();
    for (uint32_t i = 0; i < kAllocatorPoolCount; ++i) EXPECT_FALSE(allocator_->PoolFailed(i));
    allocator_->Free(small);
    for (void* block : blocks) allocator_->Free(block);
    for (uint32_t i = 0; i < kAllocatorPoolCount; ++i) EXPECT_EQ(allocator_->pool(i)->used(), 0u);
}

TEST_F(AllocatorTest, ReallocFreesGrowsAndNeverShrinks) {
    // From null it allocates.
    auto* block = static_cast<char*>(allocator_->Realloc(nullptr, 20, kMemoryTagDefault));
    ASSERT_EQ(RouteOf(*allocator_, block), Route::kPool1);
    std::strcpy(block, "pooled text");
    // Within the pool's block size it stays put.
    EXPECT_EQ(allocator_->Realloc(block, 3, kMemoryTagDefault), block);
    EXPECT_EQ(allocator_->Realloc(block, kPoolBlockSizes[1], kMemoryTagDefault), block);
    // Growing moves and copies.
    auto* grown = static_cast<char*>(allocator_->Realloc(block, 4000, kMemoryTagDefault));
    EXPECT_EQ(RouteOf(*allocator_, grown), Route::kGameHeap);
    EXPECT_STREQ(grown, "pooled text");
    EXPECT_EQ(allocator_->pool(1)->used(), 0u);
    // A growth no route can serve leaves the block as it was.
    EXPECT_EQ(allocator_->Realloc(grown, kMaxBlockSize, kMemoryTagDefault), nullptr);
    EXPECT_STREQ(grown, "pooled text");
    // Size 0 frees.
    EXPECT_EQ(allocator_->Realloc(grown, 0, kMemoryTagDefault), nullptr);
    EXPECT_TRUE(GetGameHeapState().heap->CheckConsistency());
}

TEST_F(AllocatorTest, FreesBlocksFromEverySource) {
    // Made on the heap before the allocator existed.
    Allocator::Destroy();
    void* early = GameHeapAlloc(300);
    ASSERT_TRUE(Allocator::Create());
    allocator_ = Allocator::Get();
    EXPECT_EQ(allocator_->GetSize(early), 304u);
    allocator_->Free(early);
    // Back in the heap: it merged into the free space it was cut from.
    std::pair<void*, bool> state{early, false};
    GetGameHeapState().heap->Walk(
        [](void* payload, uint32_t, bool used, void* user) {
            auto* s = static_cast<std::pair<void*, bool>*>(user);
            if (payload == s->first) s->second = !used;
        },
        &state);
    EXPECT_TRUE(state.second);

    void* physical = allocator_->Alloc(10000, kMemoryTagAudio);
    ASSERT_EQ(RouteOf(*allocator_, physical), Route::kPhysical);
    EXPECT_EQ(allocator_->GetSize(physical), 12288u);
    allocator_->Free(physical);
    EXPECT_EQ(xapi::XPhysicalSize(physical), 0u);

    allocator_->Free(nullptr);
    EXPECT_EQ(allocator_->GetSize(nullptr), 0u);
}

TEST_F(AllocatorTest, EachSizeTakesTheFirstPoolThatHoldsItAndGoesBackThere) {
    // Both sides of every pool's block size, then blocks of other sources in
    // between, freed in an order that keeps changing the pool.
    std::vector<std::pair<void*, uint32_t>> blocks;  // block, pool or kAllocatorPoolCount
    for (uint32_t i = 0; i < kAllocatorPoolCount; ++i) {
        const uint32_t size = kPoolBlockSizes[i];
        blocks.emplace_back(allocator_->Alloc(size, kMemoryTagDefault), i);
        const uint32_t next = i + 1;
        blocks.emplace_back(allocator_->Alloc(size + 1, kMemoryTagContainer), next);
        blocks.emplace_back(allocator_->Alloc(100, kMemoryTagGameObject), kAllocatorPoolCount);
    }
    for (const auto& [block, pool] : blocks) {
        ASSERT_NE(block, nullptr);
        if (pool < kAllocatorPoolCount) {
            EXPECT_TRUE(allocator_->pool(pool)->Contains(block)) << "pool " << pool;
        } else {
            EXPECT_FALSE(allocator_->pool(kAllocatorPoolCount - 1)->Contains(block));
        }
    }
    for (size_t i = 0; i < blocks.size(); i += 2) allocator_->Free(blocks[i].first);
    for (size_t i = blocks.size(); i-- > 0;) {
        if (i % 2 == 1) allocator_->Free(blocks[i].first);
    }
    for (uint32_t i = 0; i < kAllocatorPoolCount; ++i) {
        EXPECT_EQ(allocator_->pool(i)->used(), 0u) << "pool " << i;
    }
    EXPECT_EQ(allocator_->region()->used(), 0u);
}

TEST_F(AllocatorTest, InitAgainRebuildsEverything) {
    void* pooled = allocator_->Alloc(8, kMemoryTagDefault);
    void* regional = allocator_->Alloc(8, kMemoryTagGameObject);
    ASSERT_NE(pooled, nullptr);
    ASSERT_NE(regional, nullptr);
    ASSERT_TRUE(allocator_->Init());
    EXPECT_EQ(allocator_->pool(0)->used(), 0u);
    EXPECT_EQ(allocator_->region()->used(), 0u);
    EXPECT_TRUE(GetGameHeapState().heap->CheckConsistency());
}

TEST_F(AllocatorTest, RegionImageRestoresItsObjects) {
    auto* text = static_cast<char*>(allocator_->Alloc(32, kMemoryTagGameObject));
    std::strcpy(text, "saved");
    ASSERT_EQ(allocator_->QueryHeap(), kSnapshotRegionBytes);
    std::vector<uint8_t> image(allocator_->QueryHeap());
    allocator_->SaveRegionImage(image.data(), static_cast<uint32_t>(image.size()));
    std::strcpy(text, "changed");
    allocator_->Free(text);
    allocator_->RestoreRegionImage(image.data(), static_cast<uint32_t>(image.size()));
    EXPECT_STREQ(text, "saved");
    EXPECT_EQ(allocator_->GetSize(text), 32u);
    allocator_->Free(text);
}

TEST_F(AllocatorTest, ThreadsShareItSafely) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 2000;
    std::atomic<int> damaged{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([this, t, &damaged] {
            const MemoryTag tags[] = {kMemoryTagDefault, kMemoryTagContainer, kMemoryTagText,
                                      kMemoryTagGameObject};
            std::vector<uint8_t*> held;
            for (int i = 0; i < kRounds; ++i) {
                const uint32_t size = 1 + static_cast<uint32_t>((i * 37 + t * 11) % 700);
                auto* block = static_cast<uint8_t*>(allocator_->Alloc(size, tags[i % 4]));
                if (block == nullptr) continue;
                std::memset(block, t + 1, size);
                block[0] = static_cast<uint8_t>(t + 1);
                held.push_back(block);
                if (held.size() > 32) {
                    if (held.front()[0] != t + 1) ++damaged;
                    allocator_->Free(held.front());
                    held.erase(held.begin());
                }
            }
            for (uint8_t* block : held) {
                if (block[0] != t + 1) ++damaged;
                allocator_->Free(block);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(damaged.load(), 0);
    EXPECT_TRUE(GetGameHeapState().heap->CheckConsistency());
    for (uint32_t i = 0; i < kAllocatorPoolCount; ++i) EXPECT_EQ(allocator_->pool(i)->used(), 0u);
    EXPECT_EQ(allocator_->region()->used(), 0u);
}

TEST(AllocatorLifeTest, CreateFailsWithoutRoomAndDestroyIsRepeatable) {
    EXPECT_EQ(Allocator::Get(), nullptr);
    ASSERT_TRUE(CreateGameHeap());
    // Leave the heap room for the pools but not the region.
    void* hog = GameHeapAlloc(kGameHeapBytes - (2u << 20));
    ASSERT_NE(hog, nullptr);
    EXPECT_FALSE(Allocator::Create());
    EXPECT_EQ(Allocator::Get(), nullptr);
    GameHeapFree(hog);
    // Nothing of the failed attempt stayed behind.
    std::vector<bool> used;
    GetGameHeapState().heap->Walk(
        [](void*, uint32_t, bool is_used, void* user) {
            static_cast<std::vector<bool>*>(user)->push_back(is_used);
        },
        &used);
    EXPECT_EQ(used, std::vector<bool>{false});
    ASSERT_TRUE(Allocator::Create());
    Allocator::Destroy();
    Allocator::Destroy();
    EXPECT_EQ(Allocator::Get(), nullptr);
    DestroyGameHeap();
}

}  // namespace

}  // namespace game
