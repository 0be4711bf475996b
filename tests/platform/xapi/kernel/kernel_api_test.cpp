#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/xapi/kernel/kernel_api_constants.h"
#include "platform/xapi/kernel/sync_api.h"
#include "platform/xapi/kernel/thread_api.h"
#include "platform/xapi/kernel/tls_api.h"

namespace xapi {
namespace {

using namespace std::chrono_literals;

std::atomic<int> g_runs{0};
std::atomic<uint32_t> g_inner_id{0};

uint32_t CountingRoutine(void* parameter) {
    g_inner_id = GetCurrentThreadId();
    ++g_runs;
    return *static_cast<uint32_t*>(parameter);
}

uint32_t ExitingRoutine(void*) { ExitThread(77); }

std::atomic<bool> g_after_launch{false};

uint32_t LeavingRoutine(void*) {
    XLaunchNewImage("game:\\next.xex", 0);
    g_after_launch = true;  // never reached: the call ends the thread
    return 99;
}

TEST(ThreadApiTest, SuspendedThreadRunsOnResumeAndReportsItsExitCode) {
    g_runs = 0;
    uint32_t value = 5;
    uint32_t id = 0;
    const Handle thread =
        CreateThread(nullptr, 65536, CountingRoutine, &value, kCreateSuspended, &id);
    ASSERT_NE(thread, 0u);
    EXPECT_NE(id, 0u);
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(g_runs.load(), 0);
    uint32_t code = 0;
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, kStillActive);
    EXPECT_EQ(WaitForSingleObject(thread, 0), kWaitTimeout);

    EXPECT_EQ(ResumeThread(thread), 1u);
    EXPECT_EQ(WaitForSingleObject(thread, kInfinite), kWaitObject0);
    EXPECT_EQ(g_runs.load(), 1);
    EXPECT_EQ(g_inner_id.load(), id);
    EXPECT_NE(GetCurrentThreadId(), id);
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 5u);
    EXPECT_TRUE(SetThreadPriority(thread, 15));
    EXPECT_EQ(GetThreadPriority(thread), 15);
    EXPECT_TRUE(CloseHandle(thread));
    EXPECT_FALSE(CloseHandle(thread));
    EXPECT_EQ(ResumeThread(thread), kResumeFailed);
    EXPECT_FALSE(SetThreadPriority(thread, 0));
}

TEST(ThreadApiTest, ExitThreadAndRefusedCreation) {
    const Handle thread = CreateThread(nullptr, 0, ExitingRoutine, nullptr, 0, nullptr);
    ASSERT_NE(thread, 0u);
    EXPECT_EQ(WaitForSingleObject(thread, kInfinite), kWaitObject0);
    uint32_t code = 0;
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 77u);
    CloseHandle(thread);
    EXPECT_EQ(CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr), 0u);
}

TEST(ThreadApiTest, LaunchingANewImageEndsTheCallingGameThreadOnly) {
    g_after_launch = false;
    const Handle thread = CreateThread(nullptr, 0, LeavingRoutine, nullptr, 0, nullptr);
    ASSERT_NE(thread, 0u);
    EXPECT_EQ(WaitForSingleObject(thread, kInfinite), kWaitObject0);
    uint32_t code = 99;
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_FALSE(g_after_launch.load());
    CloseHandle(thread);
    // Not a game thread: refused, and the caller goes on.
    EXPECT_EQ(XLaunchNewImage(nullptr, 0), kErrorNotGameThread);
}

TEST(SyncApiTest, WaitTable) {
    const Handle set_manual = CreateEventA(nullptr, true, true, nullptr);
    const Handle unset = CreateEventA(nullptr, true, false, nullptr);
    const Handle set_auto = CreateEventA(nullptr, false, true, nullptr);
    ASSERT_NE(set_manual, 0u);
    struct Case {
        const char* name;
        std::vector<Handle> handles;
        bool wait_all;
        uint32_t ms;
        uint32_t expected;
    };
    const Case cases[] = {
        {"signalled", {set_manual}, true, 0, kWaitObject0},
        {"not signalled, zero", {unset}, true, 0, kWaitTimeout},
        {"not signalled, 15 ms", {unset}, true, 15, kWaitTimeout},
        {"any picks the signalled one", {unset, set_manual}, false, kInfinite, kWaitObject0 + 1},
        {"all with one unset", {set_manual, unset}, true, 10, kWaitTimeout},
        {"all signalled", {set_manual, set_auto}, true, 0, kWaitObject0},
        {"auto event was taken", {set_auto}, true, 0, kWaitTimeout},
        {"unknown handle", {set_manual, 0x1234}, false, 0, kWaitFailed},
        {"no handles", {}, false, 0, kWaitFailed},
    };
    for (const Case& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(WaitForMultipleObjects(static_cast<uint32_t>(c.handles.size()), c.handles.data(),
                                         c.wait_all, c.ms),
                  c.expected)
            << c.name;
        if (c.expected == kWaitTimeout) {
            EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(c.ms))
                << c.name;
        }
    }
    EXPECT_TRUE(ResetEvent(set_manual));
    EXPECT_EQ(WaitForSingleObject(set_manual, 0), kWaitTimeout);
    EXPECT_TRUE(SetEvent(unset));
    EXPECT_EQ(WaitForSingleObject(unset, 0), kWaitObject0);
    EXPECT_TRUE(PulseEvent(unset));
    EXPECT_EQ(WaitForSingleObject(unset, 0), kWaitTimeout);
    for (Handle h : {set_manual, unset, set_auto}) EXPECT_TRUE(CloseHandle(h));
    EXPECT_FALSE(SetEvent(set_manual));
}

TEST(SyncApiTest, AutoResetEventWakesOneWaiter) {
    const Handle event = CreateEventA(nullptr, false, false, nullptr);
    std::atomic<int> woken{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 2; ++i) {
        waiters.emplace_back([&] {
            if (WaitForSingleObject(event, 5000) == kWaitObject0) ++woken;
        });
    }
    std::this_thread::sleep_for(20ms);
    SetEvent(event);
    for (int i = 0; i < 2000 && woken.load() == 0; ++i) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(woken.load(), 1);
    SetEvent(event);
    for (auto& waiter : waiters) waiter.join();
    EXPECT_EQ(woken.load(), 2);
    CloseHandle(event);
}

TEST(SyncApiTest, MutexRecursionAndForeignRelease) {
    const Handle mutex = CreateMutexA(nullptr, true, nullptr);
    ASSERT_NE(mutex, 0u);
    EXPECT_EQ(WaitForSingleObject(mutex, kInfinite), kWaitObject0);  // owned twice now
    bool foreign_release = true;
    uint32_t foreign_wait = 0;
    std::thread([&] {
        foreign_release = ReleaseMutex(mutex);
        foreign_wait = WaitForSingleObject(mutex, 0);
    }).join();
    EXPECT_FALSE(foreign_release);
    EXPECT_EQ(foreign_wait, kWaitTimeout);
    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_FALSE(ReleaseMutex(mutex));
    std::thread([&] {
        foreign_wait = WaitForSingleObject(mutex, 0);
        foreign_release = ReleaseMutex(mutex);
    }).join();
    EXPECT_EQ(foreign_wait, kWaitObject0);
    EXPECT_TRUE(foreign_release);
    EXPECT_TRUE(CloseHandle(mutex));
}

// The lock path (handle cache, uncontended mutant) beside waits that must not
// be disturbed by it, while handles are closed elsewhere.
TEST(SyncApiTest, MutexLockedAMillionTimesBesideSixIdleWaiters) {
    constexpr int kWaiters = 6;
    constexpr int kRounds = 1'000'000;
    std::vector<Handle> events;
    for (int i = 0; i < kWaiters; ++i)
        events.push_back(CreateEventA(nullptr, false, false, nullptr));
    std::atomic<int> returned{0};
    std::vector<uint32_t> statuses(kWaiters, 99);
    std::vector<std::thread> waiters;
    for (int i = 0; i < kWaiters; ++i) {
        waiters.emplace_back([&, i] {
            statuses[i] = WaitForSingleObject(events[i], kInfinite);
            ++returned;
        });
    }
    const Handle mutex = CreateMutexA(nullptr, false, nullptr);
    ASSERT_NE(mutex, 0u);
    int failures = 0;
    int64_t held = 0;
    std::atomic<bool> done{false};
    std::thread locker([&] {
        for (int i = 0; i < kRounds; ++i) {
            const bool twice = i % 1000 == 0;
            if (WaitForSingleObject(mutex, kInfinite) != kWaitObject0) ++failures;
            if (twice && WaitForSingleObject(mutex, 0) != kWaitObject0) ++failures;
            ++held;
            if (twice && !ReleaseMutex(mutex)) ++failures;
            if (!ReleaseMutex(mutex)) ++failures;
        }
        done = true;
    });
    while (!done.load()) {
        CloseHandle(CreateEventA(nullptr, true, false, nullptr));
        std::this_thread::sleep_for(1ms);
    }
    locker.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(held, kRounds);
    EXPECT_FALSE(ReleaseMutex(mutex));  // free, and not ours
    EXPECT_EQ(returned.load(), 0);
    EXPECT_EQ(WaitForSingleObject(mutex, 0), kWaitObject0);
    EXPECT_TRUE(ReleaseMutex(mutex));
    for (Handle event : events) EXPECT_TRUE(SetEvent(event));
    for (auto& waiter : waiters) waiter.join();
    for (int i = 0; i < kWaiters; ++i) EXPECT_EQ(statuses[i], kWaitObject0) << i;
    for (Handle event : events) CloseHandle(event);
    CloseHandle(mutex);
}

// Threads that meet on one mutex, some through wait-all with an event, never
// hold it together and never miss its release. The creating thread (to which
// the mutex starts biased) takes part from the start.
TEST(SyncApiTest, MutexExcludesContendingThreads) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 20'000;
    const Handle mutex = CreateMutexA(nullptr, false, nullptr);
    const Handle open = CreateEventA(nullptr, true, true, nullptr);
    int64_t counter = 0;
    std::atomic<int> failures{0};
    const auto contend = [&](int t) {
        const Handle both[] = {mutex, open};
        for (int i = 0; i < kRounds; ++i) {
            const uint32_t status = t % 2 == 0 ? WaitForSingleObject(mutex, kInfinite)
                                               : WaitForMultipleObjects(2, both, true, kInfinite);
            if (status != kWaitObject0) ++failures;
            const int64_t seen = counter;
            if (i % 64 == 0) std::this_thread::yield();
            counter = seen + 1;
            if (!ReleaseMutex(mutex)) ++failures;
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < kThreads; ++t) threads.emplace_back(contend, t);
    contend(0);
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(counter, int64_t{kThreads} * kRounds);
    CloseHandle(open);
    CloseHandle(mutex);
}

TEST(SyncApiTest, SemaphoresAndRefusedCreations) {
    const Handle semaphore = CreateSemaphoreA(nullptr, 0, 2, nullptr);
    ASSERT_NE(semaphore, 0u);
    EXPECT_EQ(WaitForSingleObject(semaphore, 0), kWaitTimeout);
    int32_t previous = -1;
    EXPECT_TRUE(ReleaseSemaphore(semaphore, 2, &previous));
    EXPECT_EQ(previous, 0);
    EXPECT_FALSE(ReleaseSemaphore(semaphore, 1, nullptr));
    EXPECT_EQ(WaitForSingleObject(semaphore, 0), kWaitObject0);
    EXPECT_EQ(WaitForSingleObject(semaphore, 0), kWaitObject0);
    EXPECT_EQ(WaitForSingleObject(semaphore, 0), kWaitTimeout);
    CloseHandle(semaphore);

    EXPECT_EQ(CreateSemaphoreA(nullptr, 3, 2, nullptr), 0u);
    EXPECT_EQ(CreateSemaphoreA(nullptr, -1, 2, nullptr), 0u);
    EXPECT_EQ(CreateSemaphoreA(nullptr, 0, 0, nullptr), 0u);
    EXPECT_EQ(CreateEventA(nullptr, true, false, "named"), 0u);
    EXPECT_EQ(CreateMutexA(nullptr, false, "named"), 0u);
    // A handle of another kind is not a mutex.
    const Handle event = CreateEventA(nullptr, true, false, nullptr);
    EXPECT_FALSE(ReleaseMutex(event));
    EXPECT_FALSE(ReleaseSemaphore(event, 1, nullptr));
    CloseHandle(event);
}

TEST(TlsApiTest, PerThreadSlots) {
    const uint32_t slot = TlsAlloc();
    ASSERT_NE(slot, kTlsOutOfIndexes);
    int mine = 0;
    EXPECT_TRUE(TlsSetValue(slot, &mine));
    void* theirs = &mine;
    std::thread([&] { theirs = TlsGetValue(slot); }).join();
    EXPECT_EQ(theirs, nullptr);
    EXPECT_EQ(TlsGetValue(slot), &mine);
    EXPECT_TRUE(TlsFree(slot));
    EXPECT_EQ(TlsGetValue(slot), nullptr);
    EXPECT_FALSE(TlsSetValue(slot, &mine));
}

TEST(TimingApiTest, ClocksAdvance) {
    int64_t frequency = 0, before = 0, after = 0;
    EXPECT_TRUE(QueryPerformanceFrequency(&frequency));
    EXPECT_EQ(frequency, 50'000'000);
    const uint32_t tick_before = GetTickCount();
    EXPECT_TRUE(QueryPerformanceCounter(&before));
    Sleep(20);
    EXPECT_TRUE(QueryPerformanceCounter(&after));
    EXPECT_GE(after - before, frequency / 50);
    EXPECT_GE(GetTickCount() - tick_before, 20u);
    EXPECT_FALSE(QueryPerformanceCounter(nullptr));
}

}  // namespace
}  // namespace xapi
