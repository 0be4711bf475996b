#include "game/engine/memory/game_alloc.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "game/engine/memory/allocator.h"
#include "game/engine/memory/game_heap_state.h"
#include "game/engine/memory/strided_array.h"
#include "game/engine/memory/sub_heap.h"

namespace game {

namespace {

class GameAllocTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(CreateGameHeap()); }
    void TearDown() override {
        Allocator::Destroy();
        DestroyGameHeap();
    }
};

// Without the Allocator the game heap serves (tag dropped); with it the tag routes.
TEST_F(GameAllocTest, EntryPointsFollowTheAllocatorsLife) {
    void* before = GameAlloc(40, kMemoryTagGameObject);
    void* plain_before = GameNew(40);
    EXPECT_FALSE(IsOutsideGameHeap(before));
    ASSERT_TRUE(Allocator::Create());
    const Allocator& allocator = *Allocator::Get();
    void* during = GameAlloc(40, kMemoryTagGameObject);
    EXPECT_TRUE(allocator.region()->Contains(during));
    void* plain_during = GameNew(40);
    EXPECT_TRUE(allocator.pool(2)->Contains(plain_during));
    // Blocks made before are freed through the Allocator too.
    GameFree(before);
    GameDelete(plain_before);
    GameFree(during);
    GameDelete(plain_during);
    Allocator::Destroy();
    void* after = GameNew(40);
    EXPECT_FALSE(IsOutsideGameHeap(after));
    GameDelete(after);
}

TEST_F(GameAllocTest, CallocZeroFillsAndRefusesOverflow) {
    ASSERT_TRUE(Allocator::Create());
    struct Case {
        uint32_t count;
        uint32_t size;
        bool served;
    };
    const std::array<Case, 5> cases = {{{10, 10, true},
                                        {1000, 33, true},
                                        {0x10000, 0x10001, false},  // wraps to 0x10000
                                        {0xFFFFFFFF, 2, false},
                                        {0x10000, 0x10000, false}}};  // wraps to 0
    for (const Case& c : cases) {
        // Dirty the memory the next block is likely to reuse.
        void* dirty = GameAlloc(c.count * c.size + 1, kMemoryTagDefault);
        if (dirty) std::memset(dirty, 0xAA, c.count * c.size + 1);
        GameFree(dirty);
        auto* block = static_cast<uint8_t*>(GameCalloc(c.count, c.size));
        EXPECT_EQ(block != nullptr, c.served) << c.count << " x " << c.size;
        if (block == nullptr) continue;
        for (uint32_t i = 0; i < c.count * c.size; ++i) ASSERT_EQ(block[i], 0) << i;
        GameFree(block);
    }
}

struct Counted : GameAllocated {
    explicit Counted(int v) : value(v) { ++alive; }
    virtual ~Counted() { --alive; }
    int value;
    static inline int alive = 0;
};
struct OtherBase {
    virtual ~OtherBase() = default;
    double payload = 1.5;
};
struct Derived : OtherBase, Counted {
    Derived() : Counted(7) {}
    std::array<char, 200> bulk{};
};

TEST_F(GameAllocTest, ObjectsLiveInGameMemory) {
    ASSERT_TRUE(Allocator::Create());
    const Allocator& allocator = *Allocator::Get();
    Counted* plain = new Counted(1);
    Counted* tagged = new (kMemoryTagGameObject) Counted(2);
    Counted* derived = new Derived;  // not at the start of its block
    EXPECT_EQ(Counted::alive, 3);
    EXPECT_TRUE(allocator.region()->Contains(tagged));
    EXPECT_FALSE(allocator.region()->Contains(plain));
    delete plain;
    delete tagged;
    delete derived;
    EXPECT_EQ(Counted::alive, 0);

    OtherBase* record = GameNewObject<Derived>(kMemoryTagGameObject);
    ASSERT_NE(record, nullptr);
    EXPECT_GT(allocator.region()->used(), 0u);
    GameDeleteObject(record);
    EXPECT_EQ(allocator.region()->used(), 0u);
    GameDeleteObject<OtherBase>(nullptr);
}

TEST_F(GameAllocTest, FailedAllocationGivesANullObject) {
    ASSERT_TRUE(Allocator::Create());
    struct Huge : GameAllocated {
        std::array<char, 4 << 20> bytes;  // more than the region holds
    };
    EXPECT_EQ(new (kMemoryTagGameObject) Huge, nullptr);
    EXPECT_EQ(GameNewObject<Huge>(kMemoryTagGameObject), nullptr);
}

}  // namespace

}  // namespace game
