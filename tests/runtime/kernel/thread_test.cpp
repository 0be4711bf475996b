#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "runtime/guest/guest_memory.h"
#include "runtime/kernel/thread_id.h"
#include "runtime/kernel/xevent.h"
#include "runtime/kernel/xthread.h"
#include "runtime/logging/logging.h"

namespace kiv::system {
namespace {

using namespace std::chrono_literals;
using kiv::kernel::kStatusSuccess;
using kiv::kernel::kStatusTimeout;
using kiv::kernel::kStatusWait0;

TEST(XThreadTest, SuspendedThreadWaitsForResume) {
    std::atomic<bool> ran{false};
    auto thread = XThread::Create(
        [&](PPCContext&) {
            ran = true;
            return 7u;
        },
        {.create_suspended = true});
    std::this_thread::sleep_for(30ms);
    EXPECT_FALSE(ran.load());
    const int64_t zero = 0;
    EXPECT_EQ(thread->Wait(0, 0, false, &zero), kStatusTimeout);
    EXPECT_FALSE(thread->exit_code().has_value());

    uint32_t previous = 99;
    EXPECT_EQ(thread->Resume(&previous), kStatusSuccess);
    EXPECT_EQ(previous, 1u);
    EXPECT_EQ(thread->Wait(0, 0, false, nullptr), kStatusSuccess);
    EXPECT_TRUE(ran.load());
    EXPECT_EQ(thread->exit_code(), 7u);
    // An ended thread stays signalled.
    EXPECT_EQ(thread->Wait(0, 0, false, &zero), kStatusSuccess);
    EXPECT_EQ(thread->Resume(&previous), kStatusSuccess);
    EXPECT_EQ(previous, 0u);
}

std::atomic<bool> g_unwound{false};
struct UnwindProbe {
    ~UnwindProbe() { g_unwound = true; }
};
void ExitFromInside() { XThread::Exit(0xBEEF); }
void ExitFromDeepInside() {
    UnwindProbe probe;
    ExitFromInside();
}

TEST(XThreadTest, ExitEndsTheThreadWithItsCodeAndIdentity) {
    std::atomic<uint32_t> seen_id{0};
    std::atomic<bool> after_exit{false};
    std::atomic<XThread*> seen_current{nullptr};
    auto thread = XThread::Create(
        [&](PPCContext&) {
            seen_id = kiv::kernel::CurrentThreadId();
            seen_current = XThread::GetCurrentThread();
            ExitFromDeepInside();
            after_exit = true;
            return 1u;
        },
        {});
    EXPECT_EQ(thread->Wait(0, 0, false, nullptr), kStatusSuccess);
    EXPECT_EQ(thread->exit_code(), 0xBEEFu);
    EXPECT_FALSE(after_exit.load());
    EXPECT_TRUE(g_unwound.load());  // the body's frames were unwound
    EXPECT_EQ(seen_id.load(), thread->thread_id());
    EXPECT_EQ(seen_current.load(), thread.get());
    EXPECT_EQ(XThread::GetCurrentThread(), nullptr);
    EXPECT_NE(kiv::kernel::CurrentThreadId(), thread->thread_id());
}

TEST(XThreadTest, WaitCoversThreadsAndEventsTogether) {
    auto go = kiv::kernel::make_object<kiv::kernel::XEvent>(true, false);
    auto thread = XThread::Create(
        [&](PPCContext&) {
            go->Wait(0, 0, false, nullptr);
            return 0u;
        },
        {});
    auto never = kiv::kernel::make_object<kiv::kernel::XEvent>(true, false);
    kiv::kernel::XObject* objects[] = {never.get(), thread.get()};
    const int64_t short_wait = -200'000;
    EXPECT_EQ(kiv::kernel::XObject::WaitMultiple(objects, false, &short_wait), kStatusTimeout);
    go->Set();
    EXPECT_EQ(kiv::kernel::XObject::WaitMultiple(objects, false, nullptr), kStatusWait0 + 1);
}

struct GuestSeen {
    uint64_t r1, r3;
};
GuestSeen g_seen;
void GuestStart(PPCContext& ctx, uint8_t* base) {
    g_seen = {ctx.r1, ctx.r3};
    kiv::guest::StoreU32(base, static_cast<uint32_t>(ctx.r1) - 4, 0x12345678);  // uses its stack
    ctx.r3 = ctx.r3 + 1;
}

TEST(XThreadTest, GuestThreadGetsStackArgumentAndExitCodeFromR3) {
    auto memory = kiv::guest::GuestMemory::Reserve();
    ASSERT_NE(memory, nullptr);
    kiv::kernel::GuestStackAllocator stacks(0x70000000, 0x20000);
    auto thread = XThread::CreateGuest(memory->base(), stacks, GuestStart, 41,
                                       {.stack_size = 0x10000, .create_suspended = true});
    ASSERT_TRUE(thread);
    EXPECT_EQ(thread->stack_base(), 0x70000000u);
    // Only one more stack fits while this one is held.
    EXPECT_TRUE(stacks.Allocate(0x10000).has_value());
    EXPECT_FALSE(stacks.Allocate(0x1000).has_value());
    thread->Resume();
    thread->Wait(0, 0, false, nullptr);
    EXPECT_EQ(thread->exit_code(), 42u);
    EXPECT_EQ(g_seen.r3, 41u);
    EXPECT_GT(g_seen.r1, 0x70000000u);
    EXPECT_LE(g_seen.r1, 0x70010000u);
    EXPECT_EQ(g_seen.r1 % 16, 0u);
    // The ended thread's stack is free again.
    EXPECT_EQ(stacks.Allocate(0x10000), 0x70000000u);
    EXPECT_FALSE(XThread::CreateGuest(memory->base(), stacks, GuestStart, 0, {}));
}

TEST(XThreadTest, ReleasingEveryReferenceWhileItRunsIsSafe) {
    auto go = kiv::kernel::make_object<kiv::kernel::XEvent>(true, false);
    std::atomic<bool> done{false};
    {
        auto thread = XThread::Create(
            [&, go](PPCContext&) {
                go->Wait(0, 0, false, nullptr);
                done = true;
                return 0u;
            },
            {});
    }
    go->Set();
    for (int i = 0; i < 5000 && !done; ++i) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(done.load());
}

TEST(XThreadTest, NamesAreGivenOrTheThreadsNumber) {
    auto named = XThread::Create([](PPCContext&) { return 0u; }, {.name = "main"});
    auto numbered = XThread::Create([](PPCContext&) { return 0u; }, {});
    EXPECT_EQ(named->name(), "main");
    EXPECT_EQ(numbered->name(), "thread " + std::to_string(numbered->thread_id()));
    named->Wait(0, 0, false, nullptr);
    numbered->Wait(0, 0, false, nullptr);
}

// An exception that escapes a thread still ends the process, but the log says
// which thread and what, before the end.
void RunAThreadThatThrows(const char* name) {
    kiv::InitLoggingEarly();
    auto thread = XThread::Create(
        [](PPCContext&) -> uint32_t { throw std::runtime_error("the loader broke"); },
        {.name = name});
    thread->Wait(0, 0, false, nullptr);
}

TEST(XThreadDeathTest, AnEscapingExceptionIsLoggedWithTheThreadsNameBeforeTheEnd) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(RunAThreadThatThrows("main"),
                 "\\[core\\].*An exception escaped the thread 'main': the loader broke");
    EXPECT_DEATH(RunAThreadThatThrows(""),
                 "An exception escaped the thread 'thread [0-9]+': the loader broke");
}

}  // namespace
}  // namespace kiv::system
