#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "runtime/kernel/kernel_constants.h"
#include "runtime/kernel/kernel_time.h"
#include "runtime/kernel/object_ref.h"
#include "runtime/kernel/xevent.h"
#include "runtime/kernel/xmutant.h"
#include "runtime/kernel/xsemaphore.h"

namespace kiv::kernel {
namespace {

using namespace std::chrono_literals;
constexpr int64_t kTenMsUnits = 100'000;

// Waits until pred holds; fails the test after a generous bound.
void Eventually(const std::function<bool()>& pred) {
    for (int i = 0; i < 5000 && !pred(); ++i) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(pred());
}

TEST(WaitTest, CaseTable) {
    struct Case {
        const char* name;
        bool first_signalled;
        bool second_signalled;
        bool use_second;  // wait on both objects
        bool wait_all;
        std::function<std::optional<int64_t>()> timeout;  // empty optional = infinite
        uint32_t expected;
        bool first_after;  // the auto-reset first event's state afterwards
        int min_elapsed_ms = 0;
    };
    const auto zero = [] { return std::optional<int64_t>(0); };
    const auto relative = [] { return std::optional<int64_t>(-kTenMsUnits); };
    const auto absolute = [] { return std::optional<int64_t>(QuerySystemTime() + kTenMsUnits); };
    const auto past = [] { return std::optional<int64_t>(QuerySystemTime() - kTenMsUnits); };
    const auto infinite = [] { return std::optional<int64_t>(); };
    const Case cases[] = {
        {"signalled, no limit", true, false, false, true, infinite, kStatusSuccess, false},
        {"signalled, zero", true, false, false, true, zero, kStatusSuccess, false},
        {"not signalled, zero", false, false, false, true, zero, kStatusTimeout, false},
        {"not signalled, relative", false, false, false, true, relative, kStatusTimeout, false, 9},
        {"not signalled, absolute", false, false, false, true, absolute, kStatusTimeout, false, 9},
        {"not signalled, absolute past", false, false, false, true, past, kStatusTimeout, false},
        {"any: second signalled", false, true, true, false, zero, kStatusWait0 + 1, false},
        {"any: both, first wins", true, true, true, false, zero, kStatusWait0, false},
        {"all: one missing takes nothing", true, false, true, true, relative, kStatusTimeout, true,
         9},
        {"all: both signalled", true, true, true, true, zero, kStatusWait0, false},
    };
    for (const Case& c : cases) {
        auto first = make_object<XEvent>(false, c.first_signalled);
        auto second = make_object<XEvent>(true, c.second_signalled);
        std::optional<int64_t> timeout = c.timeout();
        const int64_t* timeout_ptr = timeout ? &*timeout : nullptr;
        const auto start = std::chrono::steady_clock::now();
        uint32_t status;
        if (c.use_second) {
            XObject* objects[] = {first.get(), second.get()};
            status = XObject::WaitMultiple(objects, c.wait_all, timeout_ptr);
        } else {
            status = first->Wait(0, 0, false, timeout_ptr);
        }
        EXPECT_EQ(status, c.expected) << c.name;
        EXPECT_EQ(first->signalled(), c.first_after) << c.name;
        EXPECT_GE(std::chrono::steady_clock::now() - start,
                  std::chrono::milliseconds(c.min_elapsed_ms))
            << c.name;
    }
}

TEST(WaitTest, SetWakesAnInfiniteAndATimedWaiter) {
    auto event = make_object<XEvent>(true, false);
    std::atomic<uint32_t> infinite_status{99}, timed_status{99};
    std::thread infinite([&] { infinite_status = event->Wait(0, 0, false, nullptr); });
    std::thread timed([&] {
        const int64_t a_minute = -60 * kTimeUnitsPerSecond;
        timed_status = event->Wait(0, 0, false, &a_minute);
    });
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(infinite_status.load(), 99u);
    event->Set();
    infinite.join();
    timed.join();
    EXPECT_EQ(infinite_status.load(), kStatusSuccess);
    EXPECT_EQ(timed_status.load(), kStatusSuccess);
    EXPECT_TRUE(event->signalled());  // manual reset stays set
}

TEST(WaitTest, AutoResetEventReleasesExactlyOneWaiterPerSet) {
    auto event = make_object<XEvent>(false, false);
    std::atomic<int> released{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 3; ++i) {
        waiters.emplace_back([&] {
            event->Wait(0, 0, false, nullptr);
            ++released;
        });
    }
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(event->Set(), 0);
    Eventually([&] { return released.load() == 1; });
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(released.load(), 1);
    EXPECT_FALSE(event->signalled());
    // Sets do not queue: each one waits until the previous one was taken.
    event->Set();
    Eventually([&] { return released.load() == 2; });
    event->Set();
    for (auto& waiter : waiters) waiter.join();
    EXPECT_EQ(released.load(), 3);
}

TEST(WaitTest, PulseReleasesOnlyCurrentWaiters) {
    for (const bool manual : {true, false}) {
        auto event = make_object<XEvent>(manual, false);
        EXPECT_EQ(event->Pulse(), 0);  // nobody waits: nothing happens
        const int64_t zero = 0;
        EXPECT_EQ(event->Wait(0, 0, false, &zero), kStatusTimeout);

        std::atomic<int> released{0};
        std::vector<std::thread> waiters;
        for (int i = 0; i < 2; ++i) {
            waiters.emplace_back([&] {
                const int64_t half_a_second = -kTimeUnitsPerSecond / 2;
                if (event->Wait(0, 0, false, &half_a_second) == kStatusSuccess) ++released;
            });
        }
        std::this_thread::sleep_for(30ms);
        event->Pulse();
        EXPECT_FALSE(event->signalled());
        EXPECT_EQ(event->Wait(0, 0, false, &zero), kStatusTimeout) << manual;
        for (auto& waiter : waiters) waiter.join();
        EXPECT_EQ(released.load(), manual ? 2 : 1) << manual;
    }
}

TEST(WaitTest, MutantIsRecursiveAndOnlyItsOwnerReleasesIt) {
    auto mutant = make_object<XMutant>(false);
    const int64_t zero = 0;
    EXPECT_EQ(mutant->Wait(0, 0, false, nullptr), kStatusSuccess);
    EXPECT_EQ(mutant->Wait(0, 0, false, &zero), kStatusSuccess);
    EXPECT_EQ(mutant->recursion(), 2u);

    uint32_t other_status = 0;
    bool other_release = true;
    std::thread([&] {
        other_status = mutant->Wait(0, 0, false, &zero);
        other_release = mutant->ReleaseMutant();
    }).join();
    EXPECT_EQ(other_status, kStatusTimeout);
    EXPECT_FALSE(other_release);
    EXPECT_EQ(mutant->recursion(), 2u);

    EXPECT_TRUE(mutant->ReleaseMutant());
    std::thread([&] { other_status = mutant->Wait(0, 0, false, &zero); }).join();
    EXPECT_EQ(other_status, kStatusTimeout);  // still held once
    EXPECT_TRUE(mutant->ReleaseMutant());
    EXPECT_FALSE(mutant->ReleaseMutant());  // free: nothing to release
    EXPECT_EQ(mutant->owner_thread_id(), 0u);

    // A blocked waiter gets it when the owner lets go.
    auto owned = make_object<XMutant>(true);
    std::atomic<bool> got{false};
    std::thread waiter([&] {
        owned->Wait(0, 0, false, nullptr);
        got = true;
        owned->ReleaseMutant();
    });
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(got.load());
    EXPECT_TRUE(owned->ReleaseMutant());
    waiter.join();
    EXPECT_TRUE(got.load());
}

TEST(WaitTest, MutantsInWaitAllAreTakenWithTheRestOrNotAtAll) {
    const int64_t zero = 0;
    const int64_t ten_ms = -kTenMsUnits;
    auto mutant = make_object<XMutant>(false);
    auto unset = make_object<XEvent>(false, false);
    XObject* mutant_and_unset[] = {mutant.get(), unset.get()};
    EXPECT_EQ(XObject::WaitMultiple(mutant_and_unset, true, &ten_ms), kStatusTimeout);
    EXPECT_EQ(mutant->owner_thread_id(), 0u);

    // Another thread holds the mutant: the set event is not taken either.
    auto owned = make_object<XMutant>(false);
    auto set = make_object<XEvent>(false, true);
    std::atomic<bool> release{false};
    std::atomic<bool> holding{false};
    std::thread owner([&] {
        owned->Wait(0, 0, false, nullptr);
        holding = true;
        while (!release.load()) std::this_thread::sleep_for(1ms);
        owned->ReleaseMutant();
    });
    Eventually([&] { return holding.load(); });
    XObject* owned_and_set[] = {owned.get(), set.get()};
    EXPECT_EQ(XObject::WaitMultiple(owned_and_set, true, &zero), kStatusTimeout);
    EXPECT_TRUE(set->signalled());

    // A waiter blocked on both gets both once the owner lets go.
    std::atomic<uint32_t> status{99};
    std::thread waiter([&] { status = XObject::WaitMultiple(owned_and_set, true, nullptr); });
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(status.load(), 99u);
    release = true;
    owner.join();
    waiter.join();
    EXPECT_EQ(status.load(), kStatusWait0);
    EXPECT_FALSE(set->signalled());
    EXPECT_NE(owned->owner_thread_id(), 0u);  // the waiter's, ended without releasing
}

TEST(WaitTest, SemaphoreCountsAndRefusesToPassItsMaximum) {
    auto semaphore = make_object<XSemaphore>(1, 2);
    const int64_t zero = 0;
    EXPECT_EQ(semaphore->Wait(0, 0, false, &zero), kStatusSuccess);
    EXPECT_EQ(semaphore->Wait(0, 0, false, &zero), kStatusTimeout);
    int32_t previous = -1;
    EXPECT_FALSE(semaphore->ReleaseSemaphore(3, &previous));
    EXPECT_EQ(previous, -1);
    EXPECT_FALSE(semaphore->ReleaseSemaphore(0, &previous));
    EXPECT_TRUE(semaphore->ReleaseSemaphore(2, &previous));
    EXPECT_EQ(previous, 0);
    EXPECT_FALSE(semaphore->ReleaseSemaphore(1, nullptr));
    EXPECT_EQ(semaphore->count(), 2);
    XObject* twice[] = {semaphore.get(), semaphore.get()};
    EXPECT_EQ(XObject::WaitMultiple(twice, false, &zero), kStatusWait0);
    EXPECT_EQ(semaphore->count(), 1);
}

}  // namespace
}  // namespace kiv::kernel
