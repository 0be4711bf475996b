#include "game/engine/memory/game_heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "game/engine/memory/memory_constants.h"

namespace game {

namespace {

struct WalkedBlock {
    void* payload;
    uint32_t size;
    bool used;
};

std::vector<WalkedBlock> WalkAll(const GameHeap* heap) {
    std::vector<WalkedBlock> blocks;
    heap->Walk(
        [](void* payload, uint32_t size, bool used, void* user) {
            static_cast<std::vector<WalkedBlock>*>(user)->push_back({payload, size, used});
        },
        &blocks);
    return blocks;
}

// A heap over a buffer whose usable size is exactly `usable` bytes.
class HeapFixture {
public:
    explicit HeapFixture(uint32_t usable)
        : memory_((GameHeap::Overhead() + usable) / sizeof(uint64_t) + 1),
          heap_(GameHeap::Create(memory_.data(), GameHeap::Overhead() + usable)) {}
    GameHeap* heap() const { return heap_; }

private:
    std::vector<uint64_t> memory_;
    GameHeap* heap_;
};

constexpr uint32_t kWord = kGameHeapAlignment;

TEST(GameHeapTest, RequestsAreRoundedToWordsWithAMinimum) {
    HeapFixture fixture(1 << 20);
    struct Case {
        uint32_t request;
        uint32_t payload;  // 0 = refused
    };
    const std::array<Case, 9> cases = {{{1, kMinBlockPayload},
                                        {kMinBlockPayload, kMinBlockPayload},
                                        {kMinBlockPayload + 1, kMinBlockPayload + kWord},
                                        {100, 104},
                                        {kSmallBlockSize, kSmallBlockSize},
                                        {5000, 5000},
                                        {0, 0},
                                        {kMaxBlockSize, 0},
                                        {0xFFFFFFFF, 0}}};
    for (const Case& c : cases) {
        void* block = fixture.heap()->AllocBlock(c.request);
        if (c.payload == 0) {
            EXPECT_EQ(block, nullptr) << c.request;
            continue;
        }
        ASSERT_NE(block, nullptr) << c.request;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % kGameHeapAlignment, 0u);
        EXPECT_EQ(GameHeap::BlockSize(block), c.payload) << c.request;
    }
    EXPECT_TRUE(fixture.heap()->CheckConsistency());
    EXPECT_EQ(GameHeap::BlockSize(nullptr), 0u);
}

TEST(GameHeapTest, SplitsOnlyWhenAWholeBlockRemains) {
    const uint32_t usable = 4096;
    {
        // Leaves one word less than a block: the caller gets everything.
        HeapFixture fixture(usable);
        void* block = fixture.heap()->AllocBlock(usable - kMinSplitRemainder + kWord);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(GameHeap::BlockSize(block), usable);
        EXPECT_EQ(fixture.heap()->AllocBlock(1), nullptr);
    }
    {
        HeapFixture fixture(usable);
        void* block = fixture.heap()->AllocBlock(usable - kMinSplitRemainder);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(GameHeap::BlockSize(block), usable - kMinSplitRemainder);
        void* rest = fixture.heap()->AllocBlock(1);
        ASSERT_NE(rest, nullptr);
        EXPECT_EQ(GameHeap::BlockSize(rest), kMinBlockPayload);
        EXPECT_TRUE(fixture.heap()->CheckConsistency());
    }
}

TEST(GameHeapTest, NeighboursMergeInEveryOrder) {
    std::array<int, 3> order = {0, 1, 2};
    const std::array<uint32_t, 3> sizes = {40, 200, 3000};
    do {
        HeapFixture fixture(1 << 16);
        GameHeap* heap = fixture.heap();
        void* low = heap->AllocBlock(64);
        std::array<void*, 3> middle{};
        for (int i = 0; i < 3; ++i) middle[i] = heap->AllocBlock(sizes[i]);
        void* high = heap->AllocBlock(64);
        for (int i : order) heap->FreeBlock(middle[i]);
        ASSERT_TRUE(heap->CheckConsistency());

        const auto blocks = WalkAll(heap);
        ASSERT_GE(blocks.size(), 3u);
        EXPECT_EQ(blocks[0].payload, low);
        EXPECT_FALSE(blocks[1].used);
        EXPECT_EQ(blocks[1].payload, middle[0]);
        EXPECT_EQ(blocks[1].size, 40 + 200 + 3000 + 2 * kBlockOverhead)
            << order[0] << order[1] << order[2];
        EXPECT_EQ(blocks[2].payload, high);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(GameHeapTest, ResizeKeepsAddressWhenItCanAndContentsAlways) {
    HeapFixture fixture(1 << 16);
    GameHeap* heap = fixture.heap();
    auto* block = static_cast<uint8_t*>(heap->AllocBlock(1000));
    void* after = heap->AllocBlock(500);
    for (int i = 0; i < 1000; ++i) block[i] = static_cast<uint8_t>(i * 7);

    // Shrinking keeps the address and gives the tail back.
    EXPECT_EQ(heap->ReallocBlock(block, 400), block);
    EXPECT_EQ(GameHeap::BlockSize(block), 400u);
    // Growing into the freed tail keeps it too.
    EXPECT_EQ(heap->ReallocBlock(block, 900), block);
    ASSERT_TRUE(heap->CheckConsistency());
    // Growing past the used neighbour moves it.
    auto* moved = static_cast<uint8_t*>(heap->ReallocBlock(block, 5000));
    ASSERT_NE(moved, nullptr);
    EXPECT_NE(moved, block);
    for (int i = 0; i < 400; ++i) ASSERT_EQ(moved[i], static_cast<uint8_t>(i * 7)) << i;
    ASSERT_TRUE(heap->CheckConsistency());

    // A request that cannot be met leaves the block as it was.
    EXPECT_EQ(heap->ReallocBlock(moved, kMaxBlockSize), nullptr);
    EXPECT_EQ(heap->ReallocBlock(moved, 1 << 20), nullptr);
    EXPECT_EQ(GameHeap::BlockSize(moved), 5000u);
    EXPECT_EQ(moved[399], static_cast<uint8_t>(399 * 7));

    // Null allocates; zero frees.
    void* fresh = heap->ReallocBlock(nullptr, 10);
    EXPECT_EQ(GameHeap::BlockSize(fresh), kMinBlockPayload);
    EXPECT_EQ(heap->ReallocBlock(fresh, 0), nullptr);
    EXPECT_EQ(heap->ReallocBlock(moved, 0), nullptr);
    heap->FreeBlock(after);
    heap->FreeBlock(nullptr);
    const auto blocks = WalkAll(heap);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_FALSE(blocks[0].used);
    EXPECT_EQ(blocks[0].size, uint32_t{1 << 16});
}

TEST(GameHeapTest, ExhaustionAndFullRelease) {
    const uint32_t usable = 1 << 18;
    HeapFixture fixture(usable);
    GameHeap* heap = fixture.heap();
    std::vector<void*> blocks;
    for (uint32_t size = 1;; size = size * 3 % 4000 + 1) {
        void* block = heap->AllocBlock(size);
        if (block == nullptr) break;
        blocks.push_back(block);
    }
    ASSERT_GT(blocks.size(), 100u);
    ASSERT_TRUE(heap->CheckConsistency());
    // Free every other block first so the merges come from both sides.
    for (size_t i = 0; i < blocks.size(); i += 2) heap->FreeBlock(blocks[i]);
    ASSERT_TRUE(heap->CheckConsistency());
    for (size_t i = 1; i < blocks.size(); i += 2) heap->FreeBlock(blocks[i]);
    const auto walked = WalkAll(heap);
    ASSERT_EQ(walked.size(), 1u);
    EXPECT_EQ(walked[0].size, usable);
    EXPECT_TRUE(heap->CheckConsistency());
}

TEST(GameHeapTest, CreateRefusesRegionsOutsideItsRange) {
    std::vector<uint64_t> memory(1024);
    const uint32_t smallest = GameHeap::Overhead() + kMinBlockPayload;
    struct Case {
        void* memory;
        uint32_t bytes;
        bool accepted;
    };
    auto* base = reinterpret_cast<uint8_t*>(memory.data());
    const std::array<Case, 5> cases = {{{base, smallest, true},
                                        {base, smallest - 1, false},
                                        {base, 0, false},
                                        {base + 4, smallest + 16, false},
                                        {nullptr, smallest, false}}};
    for (const Case& c : cases) {
        GameHeap* heap = GameHeap::Create(c.memory, c.bytes);
        EXPECT_EQ(heap != nullptr, c.accepted) << c.bytes;
        if (heap) {
            EXPECT_EQ(static_cast<void*>(heap), c.memory);
            EXPECT_EQ(GameHeap::BlockSize(heap->AllocBlock(1)), kMinBlockPayload);
        }
    }
}

TEST(GameHeapTest, CheckConsistencyNoticesACorruptSizeWord) {
    HeapFixture fixture(1 << 12);
    GameHeap* heap = fixture.heap();
    auto* block = static_cast<uint8_t*>(heap->AllocBlock(64));
    heap->AllocBlock(64);
    ASSERT_TRUE(heap->CheckConsistency());
    uintptr_t size_word;
    std::memcpy(&size_word, block - kBlockOverhead, sizeof(size_word));
    const uintptr_t corrupt = size_word + kGameHeapAlignment;
    std::memcpy(block - kBlockOverhead, &corrupt, sizeof(corrupt));
    EXPECT_FALSE(heap->CheckConsistency());
    std::memcpy(block - kBlockOverhead, &size_word, sizeof(size_word));
    EXPECT_TRUE(heap->CheckConsistency());
}

}  // namespace

}  // namespace game
