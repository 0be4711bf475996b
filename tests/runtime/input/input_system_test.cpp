// The default input system on SDL's dummy video driver: the keyboard as pad
// 0, the input-active predicate, and controllers plugged in and out (SDL's
// virtual joysticks).
#include "runtime/input/input_system.h"

#include <gtest/gtest.h>

#include "runtime/ui/sdl_app_context.h"
#include "runtime/ui/window.h"

namespace kiv::input {
namespace {

class InputSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        // SDL drops controller input while none of its windows has the focus,
        // and the dummy driver's window never gets it.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        context_ = std::make_unique<ui::SDLWindowedAppContext>();
        ASSERT_TRUE(context_->Initialize()) << SDL_GetError();
        window_ = ui::Window::Create(*context_, "input");
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override {
        input_.reset();
        window_.reset();
        context_.reset();
    }
    void Attach(bool keyboard) {
        input_ = CreateDefaultInputSystem(keyboard);
        ASSERT_TRUE(input_->AttachWindow(window_.get()));
    }
    void Key(SDL_Keycode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.windowID = SDL_GetWindowID(window_->sdl_window());
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    void Turn() { context_->RunOneTurn(0); }

    std::unique_ptr<ui::SDLWindowedAppContext> context_;
    std::unique_ptr<ui::Window> window_;
    std::unique_ptr<InputSystem> input_;
};

TEST_F(InputSystemTest, KeyboardIsPadZeroWhileTheGameMayHaveInput) {
    Attach(true);
    bool active = true;
    input_->SetActiveCallback([&] { return active; });
    Key(SDLK_SPACE, true);
    Key(SDLK_LSHIFT, true);
    Key(SDLK_d, true);
    Key(SDLK_w, true);
    Turn();
    PadState pad = input_->GetState(0);
    EXPECT_TRUE(pad.connected);
    EXPECT_EQ(pad.buttons, kA);
    EXPECT_EQ(pad.left_trigger, 255);
    EXPECT_EQ(pad.thumb_lx, 32767);
    EXPECT_EQ(pad.thumb_ly, 32767);
    EXPECT_FALSE(input_->GetState(1).connected);
    EXPECT_FALSE(input_->GetState(kMaxUsers).connected);

    // Opposite directions cancel.
    Key(SDLK_a, true);
    Turn();
    EXPECT_EQ(input_->GetState(0).thumb_lx, 0);

    active = false;
    Turn();
    pad = input_->GetState(0);
    EXPECT_TRUE(pad.connected);
    EXPECT_EQ(pad.buttons, 0);
    EXPECT_EQ(pad.left_trigger, 0);
    EXPECT_EQ(pad.thumb_ly, 0);

    active = true;
    Key(SDLK_SPACE, false);
    Turn();
    EXPECT_EQ(input_->GetState(0).buttons, 0);
    EXPECT_EQ(input_->GetState(0).left_trigger, 255) << "shift still held";
}

TEST_F(InputSystemTest, KeyboardCanBeLeftOut) {
    Attach(false);
    Key(SDLK_SPACE, true);
    Turn();
    EXPECT_FALSE(input_->GetState(0).connected);
    EXPECT_EQ(input_->GetState(0).buttons, 0);
}

// The host destroys its window before the runtime that owns this system; a
// key event still queued for that window must not reach the freed window.
TEST_F(InputSystemTest, OutlivesItsWindow) {
    Attach(true);
    Key(SDLK_SPACE, true);
    window_.reset();
    Turn();
    EXPECT_TRUE(input_->GetState(0).connected);
}

TEST_F(InputSystemTest, ControllersArePluggedInAndOut) {
    Attach(false);
    const int device = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr);
    Turn();
    EXPECT_TRUE(input_->GetState(0).connected);
    EXPECT_FALSE(input_->GetState(1).connected);

    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Turn();
    Turn();
    const PadState pad = input_->GetState(0);
    EXPECT_EQ(pad.buttons, kB);
    EXPECT_EQ(pad.thumb_ly, 32767) << "up is positive";
    EXPECT_EQ(pad.right_trigger, 255);

    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
    Turn();
    EXPECT_FALSE(input_->GetState(0).connected);
}

}  // namespace
}  // namespace kiv::input
