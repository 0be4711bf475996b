// Notification listeners: areas, order, matching, the handle as a kernel
// object, the bound on an undrained listener, and posts from other threads.
#include "platform/xapi/notify/notify_api.h"

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include "platform/xapi/kernel/kernel_api_constants.h"
#include "platform/xapi/notify/notify_constants.h"
#include "platform/xapi/notify/notify_wiring.h"

namespace xapi {
namespace {

constexpr uint64_t kGameAreas = 0xEF;                     // what the game's frame loop listens to
constexpr uint32_t kAreaFourId = 4u << kNotifyAreaShift;  // area 4, outside the game's mask

std::vector<std::pair<uint32_t, uint32_t>> Drain(Handle listener, uint32_t match_id = 0) {
    std::vector<std::pair<uint32_t, uint32_t>> taken;
    uint32_t id = 0;
    uint32_t param = 0;
    while (XNotifyGetNext(listener, match_id, &id, &param)) taken.emplace_back(id, param);
    return taken;
}

class NotifyTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (Handle handle : handles_) CloseHandle(handle);
    }
    Handle Listen(uint64_t areas) {
        const Handle handle = XNotifyCreateListener(areas);
        if (handle != 0) handles_.push_back(handle);
        return handle;
    }
    std::vector<Handle> handles_;
};

TEST_F(NotifyTest, ListenerGetsItsAreasInOrder) {
    PostNotification(kNotifySystemUi, 1);  // before any listener: nobody keeps it
    const Handle listener = Listen(kGameAreas);
    ASSERT_NE(listener, 0u);
    ASSERT_NE(listener, 0xFFFFFFFFu);
    EXPECT_EQ(PostNotification(kNotifySystemUi, 1), 1u);
    EXPECT_EQ(PostNotification(kAreaFourId, 5), 0u);
    PostNotification(kNotifyLiveLinkStateChanged, 1);
    PostNotification(kNotifySystemUi, 0);
    const std::vector<std::pair<uint32_t, uint32_t>> expected = {
        {kNotifySystemUi, 1}, {kNotifyLiveLinkStateChanged, 1}, {kNotifySystemUi, 0}};
    EXPECT_EQ(Drain(listener), expected);
}

TEST_F(NotifyTest, EveryCoveringListenerGetsACopy) {
    const Handle system_only = Listen(1);
    const Handle live_only = Listen(2);
    const Handle both = Listen(3);
    EXPECT_EQ(PostNotification(kNotifySignInChanged, 0), 2u);
    EXPECT_EQ(PostNotification(kNotifyLiveConnectionChanged, 7), 2u);
    EXPECT_EQ(Drain(system_only).size(), 1u);
    EXPECT_EQ(Drain(live_only).size(), 1u);
    EXPECT_EQ(Drain(both).size(), 2u);
}

TEST_F(NotifyTest, MatchTakesTheOldestWithThatId) {
    const Handle listener = Listen(kGameAreas);
    PostNotification(kNotifySystemUi, 1);
    PostNotification(kNotifySignInChanged, 2);
    PostNotification(kNotifySignInChanged, 3);
    const std::vector<std::pair<uint32_t, uint32_t>> sign_ins = {{kNotifySignInChanged, 2},
                                                                 {kNotifySignInChanged, 3}};
    EXPECT_EQ(Drain(listener, kNotifySignInChanged), sign_ins);
    EXPECT_EQ(Drain(listener).size(), 1u);
}

TEST_F(NotifyTest, RefusedCalls) {
    EXPECT_EQ(XNotifyCreateListener(0), 0u);
    const Handle listener = Listen(kGameAreas);
    PostNotification(kNotifySystemUi, 1);
    uint32_t id = 0;
    uint32_t param = 0;
    EXPECT_FALSE(XNotifyGetNext(listener, 0, nullptr, &param));
    EXPECT_FALSE(XNotifyGetNext(listener, 0, &id, nullptr));
    EXPECT_FALSE(XNotifyGetNext(0, 0, &id, &param));
    const Handle event = CreateEventA(nullptr, true, true, nullptr);
    EXPECT_FALSE(XNotifyGetNext(event, 0, &id, &param)) << "not a listener";
    CloseHandle(event);
    EXPECT_TRUE(XNotifyGetNext(listener, 0, &id, &param));
}

TEST_F(NotifyTest, HandleIsSignalledWhileNotificationsWaitAndCloses) {
    const Handle listener = XNotifyCreateListener(kGameAreas);
    EXPECT_EQ(WaitForSingleObject(listener, 0), kWaitTimeout);
    PostNotification(kNotifySystemUi, 1);
    EXPECT_EQ(WaitForSingleObject(listener, 0), kWaitObject0);
    EXPECT_EQ(WaitForSingleObject(listener, 0), kWaitObject0) << "a wait takes nothing";
    Drain(listener);
    EXPECT_EQ(WaitForSingleObject(listener, 0), kWaitTimeout);

    EXPECT_TRUE(CloseHandle(listener));
    EXPECT_EQ(PostNotification(kNotifySystemUi, 1), 0u);
    uint32_t id = 0;
    uint32_t param = 0;
    EXPECT_FALSE(XNotifyGetNext(listener, 0, &id, &param));
}

TEST_F(NotifyTest, UndrainedListenerKeepsTheNewest) {
    const Handle listener = Listen(kGameAreas);
    for (uint32_t i = 0; i < kNotifyQueueLimit + 3; ++i) PostNotification(kNotifySystemUi, i);
    const auto taken = Drain(listener);
    ASSERT_EQ(taken.size(), kNotifyQueueLimit);
    EXPECT_EQ(taken.front().second, 3u);
    EXPECT_EQ(taken.back().second, kNotifyQueueLimit + 2);
}

TEST_F(NotifyTest, PostsFromAnotherThreadArriveWhole) {
    const Handle listener = Listen(kGameAreas);
    constexpr uint32_t kPosts = 200;
    std::thread poster([] {
        for (uint32_t i = 0; i < kPosts; ++i) PostNotification(kNotifySignInChanged, i);
    });
    std::vector<uint32_t> params;
    while (params.size() < kPosts) {
        WaitForSingleObject(listener, kInfinite);
        for (const auto& [id, param] : Drain(listener)) params.push_back(param);
    }
    poster.join();
    for (uint32_t i = 0; i < kPosts; ++i) ASSERT_EQ(params[i], i);
}

}  // namespace
}  // namespace xapi
