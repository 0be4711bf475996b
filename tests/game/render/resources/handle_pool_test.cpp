#include "game/render/resources/handle_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/engine/memory/allocator.h"
#include "game/engine/memory/game_heap_state.h"

namespace game {

namespace {

using SmallPool = HandlePool<kRenderHandlePayloadBytes>;

class HandlePoolTest : public ::testing::Test {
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

int owners[8];

TEST_F(HandlePoolTest, InitRefusesZeroAndSetsUpEveryRecord) {
    SmallPool pool;
    EXPECT_FALSE(pool.Init(0));
    EXPECT_FALSE(pool.ok());
    EXPECT_EQ(pool.Allocate(&owners[0], 1), nullptr);  // never set up

    ASSERT_TRUE(pool.Init(3));
    EXPECT_TRUE(pool.ok());
    EXPECT_EQ(pool.count(), 3u);
    void* first = pool.Allocate(&owners[0], 5);
    const auto* record = pool.RecordFor(first);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->owner, &owners[0]);
    EXPECT_EQ(record->stamp, 5u);
    for (uint8_t byte : record->payload) EXPECT_EQ(byte, 0);
}

TEST_F(HandlePoolTest, FirstFreeRecordWinsWhateverTheAges) {
    SmallPool pool;
    ASSERT_TRUE(pool.Init(3));
    void* a = pool.Allocate(&owners[0], 1);
    void* b = pool.Allocate(&owners[1], 2);
    pool.Release(a, &owners[0]);
    EXPECT_EQ(pool.Allocate(&owners[2], 100), a);  // free record 0 before older-free 2
    EXPECT_NE(pool.Allocate(&owners[3], 100), b);
}

struct StealCase {
    const char* label;
    std::vector<uint32_t> stamps;  // one leased record per stamp
    uint32_t frame;
    uint32_t expected_index;
};

class HandlePoolStealTest : public HandlePoolTest,
                            public ::testing::WithParamInterface<StealCase> {};

TEST_P(HandlePoolStealTest, FullPoolTakesTheOldestLowestIndexOnTies) {
    const StealCase& c = GetParam();
    SmallPool pool;
    ASSERT_TRUE(pool.Init(static_cast<uint32_t>(c.stamps.size())));
    std::vector<void*> payloads;
    for (size_t i = 0; i < c.stamps.size(); ++i)
        payloads.push_back(pool.Allocate(&owners[i], c.stamps[i]));
    void* stolen = pool.Allocate(&owners[7], c.frame);
    EXPECT_EQ(stolen, payloads[c.expected_index]) << c.label;
    // The previous owner's release no longer frees it.
    pool.Release(stolen, &owners[c.expected_index]);
    EXPECT_EQ(pool.RecordFor(stolen)->owner, &owners[7]) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandlePoolStealTest,
    ::testing::Values(StealCase{"oldest", {5, 2, 7}, 10, 1},
                      StealCase{"tie keeps lowest", {3, 3, 9}, 10, 0},
                      StealCase{"all this frame", {10, 10, 10}, 10, 0},
                      // 2^32 - 16 at frame 16 is 32 frames old, older than 8's 8.
                      StealCase{"wrap-around", {8, 0xFFFFFFF0u}, 16, 1}),
    [](const auto& info) {
        std::string name = info.param.label;
        for (char& ch : name)
            if (ch == ' ' || ch == '-') ch = '_';
        return name;
    });

TEST_F(HandlePoolTest, ContainsOnlyPayloadStarts) {
    SmallPool pool;
    ASSERT_TRUE(pool.Init(2));
    auto* first = static_cast<uint8_t*>(pool.Allocate(&owners[0], 1));
    auto* second = static_cast<uint8_t*>(pool.Allocate(&owners[1], 1));
    const size_t stride = static_cast<size_t>(second - first);
    int outside = 0;
    struct {
        const char* label;
        const void* p;
        bool expected;
    } cases[] = {
        {"first payload", first, true},
        {"second payload", second, true},
        {"inside a payload", first + 1, false},
        {"record header", first - sizeof(void*), false},
        {"one record past the end", second + stride, false},
        {"elsewhere", &outside, false},
        {"null", nullptr, false},
    };
    for (const auto& c : cases) EXPECT_EQ(pool.Contains(c.p), c.expected) << c.label;
}

TEST_F(HandlePoolTest, ReleaseAndTouchNeedTheOwnerAndAPayload) {
    SmallPool pool;
    ASSERT_TRUE(pool.Init(1));
    auto* payload = static_cast<uint8_t*>(pool.Allocate(&owners[0], 1));
    payload[0] = 42;
    pool.Release(payload + 1, &owners[0]);
    pool.Release(payload, &owners[1]);
    EXPECT_EQ(pool.RecordFor(payload)->owner, &owners[0]);
    EXPECT_FALSE(pool.Touch(payload + 1, 9));
    EXPECT_TRUE(pool.Touch(payload, 9));
    EXPECT_EQ(pool.RecordFor(payload)->stamp, 9u);
    pool.Release(payload, &owners[0]);
    EXPECT_EQ(pool.RecordFor(payload)->owner, nullptr);
    EXPECT_EQ(pool.RecordFor(payload)->stamp, 9u);
    // A new lease keeps what the previous owner left.
    EXPECT_EQ(static_cast<uint8_t*>(pool.Allocate(&owners[1], 10))[0], 42);
}

TEST_F(HandlePoolTest, TheRenderersPoolsSetUpAtFullSize) {
    auto* handles = new RenderHandlePool;
    auto* sprites = new SpriteHandlePool;
    ASSERT_NE(handles, nullptr);
    ASSERT_NE(sprites, nullptr);
    EXPECT_TRUE(handles->Init(kRenderHandlePoolRecords));
    EXPECT_TRUE(sprites->Init(kSpriteHandlePoolRecords));
    EXPECT_GE(sizeof(SpriteHandlePool::Record) - sizeof(RenderHandlePool::Record),
              kSpriteHandlePayloadBytes - kRenderHandlePayloadBytes);
    delete sprites;
    delete handles;
}

}  // namespace

}  // namespace game
