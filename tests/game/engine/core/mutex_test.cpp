#include "game/engine/core/mutex.h"

#include <gtest/gtest.h>

#include <thread>

#include "game/engine/memory/game_heap_state.h"

namespace game {

namespace {

class MutexTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(CreateGameHeap()); }
    void TearDown() override { DestroyGameHeap(); }
};

TEST_F(MutexTest, RecursiveForItsOwnerAndExclusiveForOthers) {
    Mutex* mutex = Mutex::Create();
    ASSERT_NE(mutex, nullptr);
    EXPECT_NE(mutex->handle(), 0u);
    ASSERT_TRUE(mutex->Lock());
    ASSERT_TRUE(mutex->Lock());  // the owner may take it again
    EXPECT_TRUE(mutex->held());

    int shared = 0;
    std::thread other([&] {
        ASSERT_TRUE(mutex->Lock());
        shared = 2;
        mutex->Unlock();
    });
    shared = 1;
    // The held flag is not a depth: the inner unlock clears it.
    EXPECT_TRUE(mutex->Unlock());
    EXPECT_FALSE(mutex->held());
    EXPECT_EQ(shared, 1);  // still held once: the other thread waits
    EXPECT_TRUE(mutex->Unlock());
    other.join();
    EXPECT_EQ(shared, 2);
    EXPECT_FALSE(mutex->Unlock());  // not owned any more
    delete mutex;
}

TEST_F(MutexTest, AFailedWaitIsNotAHeldLock) {
    Mutex never_opened;
    EXPECT_FALSE(never_opened.Lock());
    EXPECT_FALSE(never_opened.held());

    Mutex closed;
    ASSERT_TRUE(closed.Open());
    closed.~Mutex();  // closes the handle
    EXPECT_EQ(closed.handle(), 0u);
    new (&closed) Mutex;
    EXPECT_FALSE(closed.Lock());
    EXPECT_FALSE(closed.held());
}

}  // namespace

}  // namespace game
