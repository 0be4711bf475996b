#include "game/engine/core/background_loading.h"

#include <gtest/gtest.h>

#include <thread>

namespace game {

namespace {

TEST(BackgroundLoadingTest, IsAFlagNotACounter) {
    EXPECT_FALSE(IsBackgroundLoading());
    EnterBackgroundLoading();
    EXPECT_TRUE(IsBackgroundLoading());
    EnterBackgroundLoading();
    // The loader clears it from its own thread.
    std::thread loader([] { LeaveBackgroundLoading(); });
    loader.join();
    EXPECT_FALSE(IsBackgroundLoading());
}

}  // namespace

}  // namespace game
