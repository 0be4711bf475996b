#include "game/engine/memory/strided_array.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "tests/game/engine/memory/recording_owner.h"

namespace game {

namespace {

constexpr uint32_t kElement = 24;

class StridedArrayTest : public ::testing::Test {
protected:
    void Build(uint32_t count, bool preserving = false) {
        pool_.set_preserving(preserving);
        ASSERT_TRUE(pool_.Init(kElement, count, 15, &owner_));
    }
    void* Element(int i) const { return pool_.At(i); }
    // Allocates n elements and checks they come in address order.
    void Fill(int n) {
        for (int i = 0; i < n; ++i) ASSERT_EQ(pool_.Alloc(), Element(i)) << i;
    }

    RecordingOwner owner_;
    StridedArray pool_;
};

TEST_F(StridedArrayTest, HandsOutInOrderUntilFull) {
    Build(3);
    EXPECT_EQ(owner_.last_size, 3 * kElement);
    EXPECT_EQ(owner_.last_tag, 15u);
    Fill(3);
    EXPECT_EQ(pool_.Alloc(), nullptr);
    EXPECT_EQ(pool_.used(), 3u);
    EXPECT_EQ(pool_.peak(), 3u);
}

TEST_F(StridedArrayTest, LastFreedComesBackFirst) {
    Build(4);
    Fill(4);
    pool_.Free(Element(0));
    pool_.Free(Element(1));
    EXPECT_EQ(pool_.Alloc(), Element(1));
    EXPECT_EQ(pool_.Alloc(), Element(0));
    EXPECT_EQ(pool_.Alloc(), nullptr);
}

// Freeing the top lowers it past free elements only while the newest free
// element is the one now at the top.
TEST_F(StridedArrayTest, FreeingTheTopLowersTheRange) {
    struct Case {
        const char* name;
        std::array<int, 2> freed_first;
        int top_after;
    };
    // Either way the next allocations are 1, 2, 3.
    const std::array<Case, 2> cases = {{{"TailAtTop", {1, 2}, 0}, {"TailBelowTop", {2, 1}, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingOwner owner;
        StridedArray pool;
        ASSERT_TRUE(pool.Init(kElement, 4, 0, &owner));
        for (int i = 0; i < 4; ++i) pool.Alloc();
        for (int i : c.freed_first) pool.Free(pool.At(i));
        pool.Free(pool.At(3));
        EXPECT_EQ(pool.top(), pool.At(c.top_after));
        EXPECT_EQ(pool.used(), 1u);
        for (int i : {1, 2, 3}) EXPECT_EQ(pool.Alloc(), pool.At(i)) << i;
        EXPECT_EQ(pool.Alloc(), nullptr);
    }
}

TEST_F(StridedArrayTest, CompactMovesTopContentIntoHoles) {
    for (bool preserving : {false, true}) {
        SCOPED_TRACE(preserving ? "preserving" : "normal");
        RecordingOwner owner;
        StridedArray pool;
        pool.set_preserving(preserving);
        ASSERT_TRUE(pool.Init(kElement, 3, 0, &owner));
        for (int i = 0; i < 3; ++i) std::memset(pool.Alloc(), 'a' + i, kElement);
        pool.Free(pool.At(1));
        pool.Compact();
        EXPECT_EQ(pool.used(), 2u);
        EXPECT_EQ(pool.top(), pool.At(1));
        const auto* moved = static_cast<const uint8_t*>(pool.At(1));
        EXPECT_EQ(moved[0], 'c');
        EXPECT_EQ(moved[kElement - 1], 'c');
        if (preserving) {
            // The freed content survives at the old top.
            const auto* old_top = static_cast<const uint8_t*>(pool.At(2));
            EXPECT_EQ(old_top[0], 'b');
            EXPECT_EQ(old_top[kElement - 1], 'b');
        }
        EXPECT_EQ(pool.Alloc(), pool.At(2));
    }
}

TEST_F(StridedArrayTest, ContainsOnlyElementStarts) {
    Build(4);
    auto* start = static_cast<uint8_t*>(Element(0));
    EXPECT_TRUE(pool_.Contains(start));
    EXPECT_TRUE(pool_.Contains(start + 3 * kElement));
    EXPECT_FALSE(pool_.Contains(start + 4 * kElement));  // the end
    EXPECT_FALSE(pool_.Contains(start + 8));             // inside an element
    EXPECT_FALSE(pool_.Contains(start - kElement));
    // Foreign pointers are ignored by Free.
    Fill(1);
    pool_.Free(start + 8);
    int local;
    pool_.Free(&local);
    EXPECT_EQ(pool_.used(), 1u);
}

TEST_F(StridedArrayTest, InitRefusalsLeaveItReleased) {
    struct Case {
        const char* name;
        uint32_t element_size;
        uint32_t count;
        bool with_owner;
        bool refuse;
    };
    const std::array<Case, 5> cases = {{
        {"NoOwner", kElement, 4, false, false},
        {"StrideBelowLinks", StridedArray::kLinkBytes - 1, 4, true, false},
        {"ZeroCount", kElement, 0, true, false},
        {"OwnerRefuses", kElement, 4, true, true},
        {"SizeOver32Bits", 0x10000, 0x10000, true, false},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingOwner owner;
        StridedArray pool;
        ASSERT_TRUE(pool.Init(kElement, 2, 0, &owner));  // an old array to release
        owner.refuse = c.refuse;
        EXPECT_FALSE(pool.Init(c.element_size, c.count, 0, c.with_owner ? &owner : nullptr));
        EXPECT_FALSE(pool.ready());
        EXPECT_EQ(owner.live(), 0u);
        EXPECT_EQ(pool.Alloc(), nullptr);
        EXPECT_EQ(pool.capacity(), 0u);
    }
}

TEST_F(StridedArrayTest, ReleaseReturnsStorageAndFreeAtFrees) {
    Build(2, /*preserving=*/true);
    EXPECT_EQ(owner_.last_size, 3 * (kElement + StridedArray::kLinkBytes));
    EXPECT_EQ(pool_.stride(), kElement + StridedArray::kLinkBytes);
    Fill(2);
    pool_.FreeAt(0);
    EXPECT_EQ(pool_.used(), 1u);
    EXPECT_EQ(owner_.live(), 1u);
    pool_.Release();
    EXPECT_EQ(owner_.live(), 0u);
    EXPECT_EQ(pool_.used(), 0u);
    EXPECT_EQ(pool_.storage(), nullptr);
}

}  // namespace

}  // namespace game
