#include "game/engine/memory/allocator_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace game {

namespace {

// The opening thread counts through its fast path while other threads join in
// part-way, so the bias is revoked while its holder is busy; a count that is
// short shows two holders at once.
TEST(AllocatorLockTest, ExcludesAcrossTheRevocationOfTheBias) {
    constexpr int kOthers = 3;
    constexpr uint32_t kRounds = 100000;
    AllocatorLock lock;
    ASSERT_TRUE(lock.Open());
    uint64_t count = 0;  // plain on purpose: only the lock guards it
    std::atomic<bool> go{false};
    std::vector<std::thread> others;
    for (int t = 0; t < kOthers; ++t) {
        others.emplace_back([&] {
            while (!go.load()) std::this_thread::yield();
            for (uint32_t i = 0; i < kRounds; ++i) {
                ASSERT_TRUE(lock.Lock());
                ++count;
                lock.Unlock();
            }
        });
    }
    for (uint32_t i = 0; i < kRounds; ++i) {
        if (i == kRounds / 4) go.store(true);
        ASSERT_TRUE(lock.Lock());
        ++count;
        lock.Unlock();
    }
    for (std::thread& thread : others) thread.join();
    EXPECT_EQ(count, uint64_t{kRounds} * (kOthers + 1));
    // The opening thread still takes and frees it after the bias is gone.
    ASSERT_TRUE(lock.Lock());
    lock.Unlock();
}

// Reopened, the lock is biased to the thread that opened it last.
TEST(AllocatorLockTest, ReopensForAnotherThread) {
    AllocatorLock lock;
    ASSERT_TRUE(lock.Open());
    std::thread other([&] {
        ASSERT_TRUE(lock.Lock());
        lock.Unlock();
        ASSERT_TRUE(lock.Open());
        ASSERT_TRUE(lock.Lock());
        lock.Unlock();
    });
    other.join();
    ASSERT_TRUE(lock.Lock());
    lock.Unlock();
    lock.Close();
    EXPECT_FALSE(lock.is_open());
}

}  // namespace

}  // namespace game
