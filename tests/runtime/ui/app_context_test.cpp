#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "runtime/ui/sdl_app_context.h"

namespace kiv::ui {
namespace {

class AppContextTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(context_.Initialize()) << SDL_GetError(); }
    SDLWindowedAppContext context_;
};

TEST_F(AppContextTest, CallFromAnotherThreadWakesAWaitingLoop) {
    std::atomic<bool> ran{false};
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        context_.CallInUIThread([&] {
            EXPECT_TRUE(context_.IsInUIThread());
            ran = true;
        });
    });
    // A turn that would wait half a minute for events: only the wake event can
    // end it early.
    auto start = std::chrono::steady_clock::now();
    while (!ran && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
        context_.RunOneTurn(30000);
    }
    worker.join();
    EXPECT_TRUE(ran);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST_F(AppContextTest, DeferredFunctionsWaitForALaterPass) {
    std::vector<std::string> order;
    context_.CallInUIThreadDeferred([&] { order.push_back("deferred before pass 1"); });
    context_.CallInUIThread([&] {
        order.push_back("immediate");
        context_.CallInUIThreadDeferred([&] { order.push_back("deferred in pass 1"); });
        context_.CallInUIThread([&] { order.push_back("immediate from immediate"); });
    });

    context_.ExecutePendingFunctionsFromUIThread(false);
    EXPECT_EQ(order, (std::vector<std::string>{"deferred before pass 1", "immediate",
                                               "immediate from immediate"}));
    EXPECT_TRUE(context_.HasPendingFunctions());

    context_.ExecutePendingFunctionsFromUIThread(false);
    EXPECT_EQ(order.back(), "deferred in pass 1");
    EXPECT_FALSE(context_.HasPendingFunctions());
}

TEST_F(AppContextTest, DeferredChainAdvancesOneLoopTurnAtATime) {
    int turns_seen = 0;
    std::vector<int> ran_on_turn;
    context_.AddLoopTurnHandler([&] { ++turns_seen; });
    std::function<void()> step = [&] {
        ran_on_turn.push_back(turns_seen);
        if (ran_on_turn.size() < 3) {
            context_.CallInUIThreadDeferred(step);
        } else {
            context_.QuitFromUIThread();
        }
    };
    context_.CallInUIThreadDeferred(step);
    EXPECT_EQ(context_.RunMainMessageLoop(), 0);
    EXPECT_EQ(ran_on_turn, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(turns_seen, 3);  // the quitting turn still ran its handlers
}

TEST_F(AppContextTest, FinalPassRunsEverythingIncludingNewDeferredWork) {
    int count = 0;
    context_.CallInUIThread([&] {
        ++count;
        context_.CallInUIThreadDeferred([&] {
            ++count;
            context_.CallInUIThreadDeferred([&] { ++count; });
        });
    });
    context_.ExecutePendingFunctionsFromUIThread(true);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(context_.HasPendingFunctions());
}

TEST_F(AppContextTest, FinalPassStopsASelfRepostingFunction) {
    int count = 0;
    std::function<void()> again = [&] {
        ++count;
        context_.CallInUIThreadDeferred(again);
    };
    context_.CallInUIThreadDeferred(again);
    context_.ExecutePendingFunctionsFromUIThread(true);
    EXPECT_GT(count, 1);
    EXPECT_TRUE(context_.HasPendingFunctions());
}

TEST_F(AppContextTest, QuitEndsTheLoopWithZeroAndLeavesLaterWorkForTheCaller) {
    bool late_ran = false;
    context_.CallInUIThread([&] {
        context_.QuitFromUIThread();
        context_.CallInUIThreadDeferred([&] { late_ran = true; });
    });
    EXPECT_EQ(context_.RunMainMessageLoop(), 0);
    EXPECT_TRUE(context_.HasQuitFromUIThread());
    EXPECT_FALSE(late_ran);
    context_.ExecutePendingFunctionsFromUIThread(false);
    EXPECT_TRUE(late_ran);
}

TEST_F(AppContextTest, ManyThreadsPostingEachFunctionRunsOnceInPostingOrder) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                context_.CallInUIThread([&, t, i] { seen[t].push_back(i); });
            }
        });
    }
    for (auto& th : threads) th.join();
    context_.CallInUIThread([&] { context_.QuitFromUIThread(); });
    context_.RunMainMessageLoop();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPerThread)) << "thread " << t;
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
}

TEST_F(AppContextTest, EventHandlersSeeEventsInOrderAndMayRemoveEachOther) {
    std::vector<std::string> calls;
    const uint32_t custom_type = SDL_RegisterEvents(1);
    uint64_t second = 0;
    context_.AddEventHandler([&](const SDL_Event& e) {
        if (e.type != custom_type) return;
        calls.push_back("first");
        context_.RemoveEventHandler(second);
    });
    second = context_.AddEventHandler([&](const SDL_Event&) { calls.push_back("second"); });
    context_.AddEventHandler([&](const SDL_Event& e) {
        if (e.type == custom_type) calls.push_back("third");
    });
    // The context's own wake event is not handed to handlers.
    context_.CallInUIThread([] {});
    context_.RunOneTurn(0);
    EXPECT_TRUE(calls.empty());

    SDL_Event event{};
    event.type = custom_type;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    context_.RunOneTurn(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
}

TEST_F(AppContextTest, QuitEventFromASignalEndsTheLoop) {
    SDL_Event event{};
    event.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    EXPECT_EQ(context_.RunMainMessageLoop(), 0);
}

TEST_F(AppContextTest, WindowFlagsAccumulate) {
    context_.AddWindowFlags(SDL_WINDOW_OPENGL);
    context_.AddWindowFlags(SDL_WINDOW_RESIZABLE);
    EXPECT_EQ(context_.window_flags(), uint32_t{SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE});
}

}  // namespace
}  // namespace kiv::ui
