#include "game/engine/core/ref_counted.h"

#include <gtest/gtest.h>

#include "game/engine/memory/allocator.h"
#include "game/engine/memory/game_heap_state.h"

namespace game {

namespace {

class Probe : public RefCounted {
public:
    explicit Probe(int* destroyed) : destroyed_(destroyed) {}
    ~Probe() override { ++*destroyed_; }

private:
    int* destroyed_;
};

class RefCountedTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreateGameHeap());
        ASSERT_TRUE(Allocator::Create());
    }
    void TearDown() override {
        Allocator::Destroy();
        DestroyGameHeap();
    }
    int destroyed_ = 0;
};

TEST_F(RefCountedTest, ReleaseDestroysAtExactlyZero) {
    auto* object = new Probe(&destroyed_);
    EXPECT_EQ(object->count(), 1);
    EXPECT_EQ(object->mark(), 0);
    EXPECT_EQ(object->AddRef(), 2);
    EXPECT_EQ(object->Release(), 1);
    EXPECT_EQ(destroyed_, 0);
    EXPECT_EQ(object->Release(), 0);
    EXPECT_EQ(destroyed_, 1);
}

TEST_F(RefCountedTest, SweepDestroysUnmarkedWhateverTheCount) {
    struct Case {
        const char* name;
        int marks;   // SetMark calls before the sweeps
        int sweeps;  // SweepMark calls
        int destroyed_after;
    };
    const Case cases[] = {
        {"UnmarkedDies", 0, 1, 1},
        {"MarkedLosesMark", 1, 1, 0},
        {"SecondSweepKills", 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int destroyed = 0;
        auto* object = new Probe(&destroyed);
        object->AddRef();  // count 2: the sweep ignores it
        for (int i = 0; i < c.marks; ++i) object->SetMark();
        for (int i = 0; i < c.sweeps; ++i) object->SweepMark();
        EXPECT_EQ(destroyed, c.destroyed_after);
        if (destroyed == 0) {
            EXPECT_EQ(object->mark(), 0);
            object->Release();
            object->Release();
            EXPECT_EQ(destroyed, 1);
        }
    }
}

}  // namespace

}  // namespace game
