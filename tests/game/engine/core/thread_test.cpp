#include "game/engine/core/thread.h"

#include <gtest/gtest.h>

#include <atomic>

#include "platform/xapi/kernel/sync_api.h"
#include "platform/xapi/kernel/thread_api.h"

namespace game {

namespace {

std::atomic<int> g_runs{0};
std::atomic<bool> g_release{false};

void CountRun() { ++g_runs; }
void WaitForRelease() {
    while (!g_release.load()) Thread::Sleep(1);
    ++g_runs;
}

bool WaitForRuns(int expected) {
    for (int i = 0; i < 2000 && g_runs.load() < expected; ++i) Thread::Sleep(1);
    return g_runs.load() >= expected;
}

TEST(ThreadTest, PriorityIsClamped) {
    struct Case {
        int32_t asked;
        int32_t set;
    };
    for (const Case c : {Case{20, 15}, Case{15, 15}, Case{-20, -15}, Case{7, 7}, Case{0, 0}}) {
        g_runs = 0;
        Thread thread;
        ASSERT_TRUE(thread.Start(&CountRun, 0, c.asked));
        EXPECT_TRUE(thread.started());
        EXPECT_EQ(xapi::GetThreadPriority(thread.handle()), c.set) << c.asked;
        EXPECT_TRUE(WaitForRuns(1));
    }
}

TEST(ThreadTest, StartingAgainClosesTheFirstHandleButNotItsThread) {
    g_runs = 0;
    g_release = false;
    Thread thread;
    ASSERT_TRUE(thread.Start(&WaitForRelease, 65536, 0));
    const uint32_t first = thread.handle();
    ASSERT_TRUE(thread.Start(&CountRun, 65536, 0));
    EXPECT_NE(thread.handle(), first);
    EXPECT_FALSE(xapi::CloseHandle(first));  // already closed
    EXPECT_TRUE(WaitForRuns(1));
    g_release = true;  // the first thread still runs and finishes now
    EXPECT_TRUE(WaitForRuns(2));

    thread.Close();
    EXPECT_FALSE(thread.started());
    EXPECT_EQ(thread.handle(), 0u);
    thread.Close();  // idle: nothing to do
    EXPECT_FALSE(thread.started());
}

}  // namespace

}  // namespace game
