// The table's lock rules under threads. Run them under ThreadSanitizer too
// (a build with -fsanitize=thread).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "game/engine/core/background_loading.h"
#include "game/engine/memory/allocator.h"
#include "game/engine/memory/game_heap_state.h"
#include "game/render/resources/handle_table.h"
#include "game/render/resources/resource_library.h"
#include "tests/game/render/resources/test_resource.h"

namespace game {

namespace {

using test::Counters;
using test::TestResource;
using TestLibrary = ResourceLibrary<TestResource>;

constexpr int kThreads = 6;
constexpr int kRounds = 300;

class HandleTableThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreateGameHeap());
        ASSERT_TRUE(Allocator::Create());
        test::ResetCounters();
        library_ = new TestLibrary(nullptr);
        ASSERT_NE(library_, nullptr);
        ASSERT_TRUE(library_->Init());
    }
    void TearDown() override {
        delete library_;
        Allocator::Destroy();
        DestroyGameHeap();
    }

    TestLibrary* library_ = nullptr;
};

TEST_F(HandleTableThreadTest, TwoThreadsAcquiringOneNewNameShareOneLoad) {
    Counters().load_delay_ms = 50;
    std::atomic<int> ready{0};
    int32_t ids[2] = {-2, -2};
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([&, t] {
            ++ready;
            while (ready.load() < 2) std::this_thread::yield();
            ids[t] = library_->Acquire("shared/name", false);
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(Counters().loads, 1);
    ASSERT_NE(ids[0], -1);
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_EQ(library_->Get(ids[0])->count(), 2);
    EXPECT_EQ(library_->Release(ids[0]), 1);
    EXPECT_EQ(library_->Release(ids[1]), 0);
}

TEST_F(HandleTableThreadTest, WaitersOfAFailedLoadGetNothing) {
    Counters().load_delay_ms = 30;
    std::atomic<int> ready{0};
    int32_t ids[3] = {0, 0, 0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([&, t] {
            ++ready;
            while (ready.load() < 3) std::this_thread::yield();
            ids[t] = library_->Acquire("bad/name", false);
        });
    }
    for (auto& thread : threads) thread.join();
    for (int32_t id : ids) EXPECT_EQ(id, -1);
    EXPECT_EQ(Counters().loads, Counters().destroyed.load());
    EXPECT_EQ(library_->entryCount(), 0u);
}

TEST_F(HandleTableThreadTest, ManyThreadsAcquireAndReleaseOneName) {
    EnterBackgroundLoading();
    const int32_t keeper = library_->Acquire("kept", false);
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                const int32_t id = library_->Acquire("textures/one", false);
                ResourceHandle* object = library_->Get(id);
                if (object == nullptr || object->name() != "textures/one") ++wrong;
                library_->AddRef(id);
                library_->Release(id);
                library_->Release(id);
                if (library_->Get(keeper) == nullptr) ++wrong;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    LeaveBackgroundLoading();
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(library_->Find("textures/one"), -1);
    EXPECT_EQ(Counters().destroyed, Counters().loads - 1);  // all but the keeper
    EXPECT_EQ(library_->Release(keeper), 0);
}

TEST_F(HandleTableThreadTest, ReleasesRacingUnpinAllDestroyEachObjectOnce) {
    const int32_t old_id = library_->Acquire("old", false);
    for (int round = 0; round < 50; ++round) {
        library_->PinAll();
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                const std::string name = "new/" + std::to_string(t);
                const int32_t id = library_->Acquire(name.c_str(), false);
                EXPECT_EQ(library_->Find("old"), old_id);
                std::this_thread::yield();
                ResourceHandle* object = library_->Get(id);
                EXPECT_NE(object, nullptr) << id;
                if (object != nullptr) {
                    EXPECT_EQ(object->name(), name);
                }
                library_->Release(id);
            });
        }
        library_->UnpinAll();
        for (auto& thread : threads) thread.join();
    }
    EXPECT_EQ(Counters().destroyed, Counters().loads - 1);
    EXPECT_EQ(library_->Get(old_id)->count(), 1);
    EXPECT_EQ(library_->Release(old_id), 0);
}

}  // namespace

}  // namespace game
