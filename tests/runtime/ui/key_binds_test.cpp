#include "runtime/ui/key_binds.h"

#include <gtest/gtest.h>

namespace kiv::ui {
namespace {

struct KeyNameCase {
    const char* name;
    std::optional<SDL_Keycode> expected;
};

TEST(KeyBindsTest, KeyNamesResolve) {
    const KeyNameCase cases[] = {
        {"F3", SDLK_F3},
        {"F4", SDLK_F4},
        {"F7", SDLK_F7},
        {"Escape", SDLK_ESCAPE},
        {"Backtick", SDLK_BACKQUOTE},
        {"backtick", SDLK_BACKQUOTE},
        {"`", SDLK_BACKQUOTE},
        {"A", SDLK_a},
        {"Return", SDLK_RETURN},
        {"escape", SDLK_ESCAPE},
        {"", std::nullopt},
        {"NoSuchKey", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyCodeFromName(c.name), c.expected) << "key name '" << c.name << "'";
    }
}

KeyEvent Key(SDL_Keycode code, bool repeat = false) { return KeyEvent(nullptr, code, 0, repeat); }

class KeyBindsFixture : public ::testing::Test {
protected:
    void TearDown() override {
        for (const auto& bind : ListBinds()) UnregisterBind(bind.name);
    }
};

TEST_F(KeyBindsFixture, BoundKeyRunsItsActionAndIsConsumed) {
    int toggles = 0;
    ASSERT_TRUE(
        RegisterBind("bind_debug_overlay", "F3", "Toggle debug overlay", [&] { ++toggles; }));
    EXPECT_TRUE(ProcessKeyEvent(Key(SDLK_F3)));
    EXPECT_TRUE(ProcessKeyEvent(Key(SDLK_F3)));
    EXPECT_EQ(toggles, 2);
    EXPECT_FALSE(ProcessKeyEvent(Key(SDLK_F4)));
    // Holding the key: the repeats are swallowed, the toggle does not flicker.
    EXPECT_TRUE(ProcessKeyEvent(Key(SDLK_F3, true)));
    EXPECT_EQ(toggles, 2);
}

TEST_F(KeyBindsFixture, RegisteringANameAgainReplacesItsKeyAndAction) {
    int first = 0, second = 0;
    ASSERT_TRUE(RegisterBind("bind_console", "F1", "Toggle console", [&] { ++first; }));
    ASSERT_TRUE(
        RegisterBind("bind_console", "Backtick", "Toggle console overlay", [&] { ++second; }));
    EXPECT_FALSE(ProcessKeyEvent(Key(SDLK_F1)));
    EXPECT_TRUE(ProcessKeyEvent(Key(SDLK_BACKQUOTE)));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    auto binds = ListBinds();
    ASSERT_EQ(binds.size(), 1u);
    EXPECT_EQ(binds[0].key, "Backtick");
    EXPECT_EQ(binds[0].description, "Toggle console overlay");
}

TEST_F(KeyBindsFixture, UnknownKeyIsRefusedAndUnregisterReportsAbsence) {
    EXPECT_FALSE(RegisterBind("bind_x", "NoSuchKey", "", [] {}));
    EXPECT_FALSE(UnregisterBind("bind_x"));
    ASSERT_TRUE(RegisterBind("bind_x", "F7", "", [] {}));
    EXPECT_TRUE(UnregisterBind("bind_x"));
    EXPECT_FALSE(ProcessKeyEvent(Key(SDLK_F7)));
}

TEST_F(KeyBindsFixture, AnActionMayChangeTheBindsItself) {
    int runs = 0;
    ASSERT_TRUE(RegisterBind("bind_once", "Escape", "", [&] {
        ++runs;
        UnregisterBind("bind_once");
        RegisterBind("bind_other", "F4", "", [] {});
    }));
    EXPECT_TRUE(ProcessKeyEvent(Key(SDLK_ESCAPE)));
    EXPECT_FALSE(ProcessKeyEvent(Key(SDLK_ESCAPE)));
    EXPECT_TRUE(ProcessKeyEvent(Key(SDLK_F4)));
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace kiv::ui
