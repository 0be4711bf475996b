#include "runtime/ui/message_box.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace kiv::ui {
namespace {

// Headless runs must never block on a box nobody can close.
TEST(MessageBoxTest, HeadlessRunsOnlyLog) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "dummy");
    EXPECT_TRUE(IsMessageBoxSuppressed());
    EXPECT_FALSE(ShowSimpleMessageBox(kMessageBoxError, "Something failed"));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(MessageBoxTest, EnvironmentSwitchSuppressesWithoutVideo) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    std::string saved = driver ? driver : "";
    unsetenv("SDL_VIDEODRIVER");
    setenv("KIV_NO_MESSAGE_BOX", "1", 1);
    EXPECT_TRUE(IsMessageBoxSuppressed());
    EXPECT_FALSE(ShowSimpleMessageBox(kMessageBoxError, "Something failed"));
    setenv("KIV_NO_MESSAGE_BOX", "0", 1);
    EXPECT_FALSE(IsMessageBoxSuppressed());
    unsetenv("KIV_NO_MESSAGE_BOX");
    if (!saved.empty()) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
}

}  // namespace
}  // namespace kiv::ui
