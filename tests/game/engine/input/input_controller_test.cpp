// End to end: an SDL virtual controller through the runtime's input system,
// the console's controller query and the InputManager to a listener (SDL's
// dummy video driver: no display needed).
#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/engine/input/input_manager.h"
#include "platform/xapi/input/input_wiring.h"
#include "runtime/input/input_system.h"
#include "runtime/ui/sdl_app_context.h"
#include "runtime/ui/window.h"
#include "tests/game/engine/files/game_memory.h"
#include "tests/game/engine/input/recording_listener.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kStepLength = 1.0f / 60.0f;

class InputControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The dummy driver's window never has the focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        context_ = std::make_unique<kiv::ui::SDLWindowedAppContext>();
        ASSERT_TRUE(context_->Initialize()) << SDL_GetError();
        window_ = kiv::ui::Window::Create(*context_, "input");
        ASSERT_NE(window_, nullptr);
        input_ = kiv::input::CreateDefaultInputSystem(false);
        ASSERT_TRUE(input_->AttachWindow(window_.get()));
        xapi::SetInputSystem(input_.get());
        manager_.Reset();
        manager_.AddListener(&listener_);
    }
    void TearDown() override {
        xapi::SetInputSystem(nullptr);
        for (const Controller& controller : controllers_) {
            SDL_JoystickClose(controller.stick);
            SDL_JoystickDetachVirtual(controller.device);
        }
        input_.reset();
        window_.reset();
        context_.reset();
    }

    // The input system puts each new controller on the lowest free port.
    void PlugController() {
        const int device =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        SDL_Joystick* stick = SDL_JoystickOpen(device);
        ASSERT_NE(stick, nullptr);
        controllers_.push_back({device, stick});
    }
    void Button(size_t controller, SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(controllers_[controller].stick, button,
                                     down ? SDL_PRESSED : SDL_RELEASED);
    }
    // The UI thread's turns publish the state; then one offline fixed step.
    void Frame() {
        context_->RunOneTurn(0);
        context_->RunOneTurn(0);
        manager_.Poll();
        manager_.current = manager_.local;
        manager_.ProcessStep(kStepLength);
        manager_.CopyDirectionState();
    }
    std::vector<InputEvent> TakeEvents() {
        std::vector<InputEvent> events;
        for (const LoggedEvent& entry : log_) events.push_back(entry.event);
        log_.clear();
        return events;
    }

    std::unique_ptr<kiv::ui::SDLWindowedAppContext> context_;
    std::unique_ptr<kiv::ui::Window> window_;
    std::unique_ptr<kiv::input::InputSystem> input_;
    struct Controller {
        int device;
        SDL_Joystick* stick;
    };
    std::vector<Controller> controllers_;
    GameMemory memory_;  // before the manager: its lists live in it
    InputManager manager_;
    std::vector<LoggedEvent> log_;
    RecordingListener listener_{0, &log_};
};

TEST_F(InputControllerTest, PressAndReleaseAReachTheListener) {
    PlugController();
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre(InputEvent{26, 0, 0}));

    Button(0, SDL_CONTROLLER_BUTTON_A, true);
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre(InputEvent{3, 1, 0}));
    Frame();
    EXPECT_THAT(TakeEvents(), IsEmpty());
    Button(0, SDL_CONTROLLER_BUTTON_A, false);
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre(InputEvent{4, 1, 0}));
}

TEST_F(InputControllerTest, PlugInDuringABlockedFrameIsReportedAtTheStepsEnd) {
    Frame();
    PlugController();
    Button(0, SDL_CONTROLLER_BUTTON_A, true);
    manager_.directDispatchBlocked = 1;
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre(InputEvent{26, 0, 0}));
    EXPECT_EQ(manager_.current[0].buttons, 1u << 1) << "the step's records still hold A";

    manager_.directDispatchBlocked = 0;
    Button(0, SDL_CONTROLLER_BUTTON_A, false);
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre(InputEvent{4, 1, 0}));

    // Unblocked, the step's button events come first.
    PlugController();
    Button(1, SDL_CONTROLLER_BUTTON_A, true);
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre(InputEvent{3, 1, 1}, InputEvent{27, 0, 1}));
}

}  // namespace
}  // namespace game
