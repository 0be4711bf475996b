#include "runtime/core/achievement_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace kiv::kernel {
namespace {

using namespace std::chrono_literals;

AchievementInfo Achievement(uint32_t id) {
    AchievementInfo info;
    info.id = id;
    info.title = "Achievement " + std::to_string(id);
    return info;
}

TEST(AchievementManagerTest, UnlockRaisesOneEventToEveryCallbackInOrder) {
    AchievementManager manager;
    std::vector<std::string> calls;
    const uint64_t first = manager.RegisterNotificationCallback([&](const AchievementEvent& e) {
        calls.push_back("first " + std::to_string(e.achievement.id) +
                        (e.achievement.unlocked ? " unlocked" : ""));
    });
    const uint64_t second = manager.RegisterNotificationCallback(
        [&](const AchievementEvent& e) { calls.push_back("second " + e.achievement.title); });
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, first);

    EXPECT_TRUE(manager.Unlock(Achievement(3)));
    EXPECT_FALSE(manager.Unlock(Achievement(3)));  // no second toast for the same one
    manager.UnregisterCallback(first);
    manager.UnregisterCallback(first);  // unknown by now: ignored
    EXPECT_TRUE(manager.Unlock(Achievement(1)));

    EXPECT_EQ(calls, (std::vector<std::string>{"first 3 unlocked", "second Achievement 3",
                                               "second Achievement 1"}));
    const std::vector<AchievementInfo> list = manager.ListAchievements();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, 1u);
    EXPECT_EQ(list[1].id, 3u);
    EXPECT_TRUE(list[0].unlocked);
    EXPECT_EQ(manager.RegisterNotificationCallback(nullptr), 0u);
}

TEST(AchievementManagerTest, CallbackMayUnregisterItself) {
    AchievementManager manager;
    int runs = 0;
    uint64_t id = 0;
    id = manager.RegisterNotificationCallback([&](const AchievementEvent&) {
        ++runs;
        manager.UnregisterCallback(id);
    });
    manager.Unlock(Achievement(1));
    manager.Unlock(Achievement(2));
    EXPECT_EQ(runs, 1);
}

// The host frees its toast right after unregistering: a call in progress on
// the unlocking thread must have finished by then.
TEST(AchievementManagerTest, UnregisterWaitsForARunningCallback) {
    AchievementManager manager;
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> finished{false};
    const uint64_t id = manager.RegisterNotificationCallback([&](const AchievementEvent&) {
        entered.set_value();
        released.wait();
        finished = true;
    });
    std::thread unlocker([&] { manager.Unlock(Achievement(1)); });
    entered.get_future().wait();

    std::atomic<bool> unregistered{false};
    std::thread unregisterer([&] {
        manager.UnregisterCallback(id);
        unregistered = true;
        EXPECT_TRUE(finished.load());
    });
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(unregistered.load());
    release.set_value();
    unregisterer.join();
    unlocker.join();
    EXPECT_TRUE(unregistered.load());
}

}  // namespace
}  // namespace kiv::kernel
