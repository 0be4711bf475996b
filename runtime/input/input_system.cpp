#include "runtime/input/input_system.h"

#include <algorithm>
#include <utility>

#include "runtime/logging/logging.h"
#include "runtime/ui/sdl_app_context.h"
#include "runtime/ui/window.h"

namespace kiv::input {
namespace {

kiv::LogCategory kInputLog("input");

int16_t AxisUp(Sint16 sdl_axis) {
    // SDL's y axes grow downwards; the pad's grow upwards. -32768 has no mirror.
    return static_cast<int16_t>(
        std::clamp(-static_cast<int>(sdl_axis), int{kStickMin}, int{kStickMax}));
}

uint8_t Trigger(Sint16 sdl_axis) {
    return static_cast<uint8_t>(std::max(0, static_cast<int>(sdl_axis)) * kTriggerMax / kStickMax);
}

PadState ReadController(SDL_GameController* controller) {
    PadState state;
    state.connected = true;
    for (const ControllerButtonMapping& m : kControllerButtons) {
        if (SDL_GameControllerGetButton(controller, m.sdl) != 0) {
            state.buttons |= m.pad;
        }
    }
    state.left_trigger =
        Trigger(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    state.right_trigger =
        Trigger(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    state.thumb_lx = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
    state.thumb_ly = AxisUp(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY));
    state.thumb_rx = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_RIGHTX);
    state.thumb_ry = AxisUp(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_RIGHTY));
    return state;
}

int16_t StickFromKeys(int direction) {
    return direction > 0 ? kStickMax : direction < 0 ? kStickMin : int16_t{0};
}

}  // namespace

InputSystem::InputSystem(bool keyboard_enabled) : keyboard_enabled_(keyboard_enabled) {}

InputSystem::~InputSystem() { Detach(); }

bool InputSystem::AttachWindow(ui::Window* window) {
    Detach();
    auto* context = window != nullptr
                        ? dynamic_cast<ui::SDLWindowedAppContext*>(&window->app_context())
                        : nullptr;
    if (context == nullptr) {
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        KIV_LOG(kInputLog, spdlog::level::err, "SDL game controllers do not start: {}",
                SDL_GetError());
        return false;
    }
    controllers_started_ = true;
    window_id_ = SDL_GetWindowID(window->sdl_window());
    context_ = context;
    // Controllers present now arrive as "added" events like later ones.
    event_handler_id_ = context_->AddEventHandler([this](const SDL_Event& e) { HandleEvent(e); });
    loop_turn_handler_id_ = context_->AddLoopTurnHandler([this] { OnLoopTurn(); });
    return true;
}

void InputSystem::Detach() {
    if (context_ != nullptr) {
        context_->RemoveEventHandler(event_handler_id_);
        context_->RemoveLoopTurnHandler(loop_turn_handler_id_);
        context_ = nullptr;
    }
    for (SDL_GameController*& controller : controllers_) {
        if (controller != nullptr) {
            SDL_GameControllerClose(std::exchange(controller, nullptr));
        }
    }
    if (std::exchange(controllers_started_, false)) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    window_id_ = 0;
    std::lock_guard lock(mutex_);
    published_ = {};
}

void InputSystem::SetActiveCallback(std::function<bool()> callback) {
    active_callback_ = std::move(callback);
}

PadState InputSystem::GetState(uint32_t user_index) const {
    if (user_index >= kMaxUsers) {
        return PadState{};
    }
    std::lock_guard lock(mutex_);
    return published_[user_index];
}

void InputSystem::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(event.cdevice.which);
            for (SDL_GameController* open : controllers_) {
                if (open != nullptr &&
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open)) == id) {
                    return;
                }
            }
            auto free_slot = std::find(controllers_.begin(), controllers_.end(), nullptr);
            if (free_slot == controllers_.end()) {
                KIV_LOG(kInputLog, spdlog::level::warn, "No free user for controller {}", id);
                return;
            }
            *free_slot = SDL_GameControllerOpen(event.cdevice.which);
            if (*free_slot != nullptr) {
                KIV_LOG(kInputLog, spdlog::level::info, "Controller '{}' on user {}",
                        SDL_GameControllerName(*free_slot), free_slot - controllers_.begin());
            }
            return;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            for (SDL_GameController*& open : controllers_) {
                if (open != nullptr && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(
                                           open)) == event.cdevice.which) {
                    SDL_GameControllerClose(std::exchange(open, nullptr));
                }
            }
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (keyboard_enabled_ && window_id_ != 0 && event.key.windowID == window_id_) {
                ApplyKey(event.key.keysym.sym, event.type == SDL_KEYDOWN);
            }
            return;
        case SDL_WINDOWEVENT:
            // Keys released while another window has the focus never report.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                keys_down_ = {};
                ApplyKey(SDLK_UNKNOWN, false);
            }
            return;
        default:
            return;
    }
}

void InputSystem::ApplyKey(SDL_Keycode key, bool down) {
    for (size_t i = 0; i < keys_down_.size(); ++i) {
        if (kKeyboardMapping[i].key == key) {
            keys_down_[i] = down;
        }
    }
    keyboard_ = PadState{};
    keyboard_x_ = 0;
    keyboard_y_ = 0;
    for (size_t i = 0; i < keys_down_.size(); ++i) {
        if (!keys_down_[i]) {
            continue;
        }
        const KeyMapping& m = kKeyboardMapping[i];
        const int direction = m.button == 1 ? 1 : -1;
        switch (m.target) {
            case KeyTarget::kButton:
                keyboard_.buttons |= m.button;
                break;
            case KeyTarget::kLeftTrigger:
                keyboard_.left_trigger = kTriggerMax;
                break;
            case KeyTarget::kRightTrigger:
                keyboard_.right_trigger = kTriggerMax;
                break;
            case KeyTarget::kStickLeftX:
                keyboard_x_ += direction;
                break;
            case KeyTarget::kStickLeftY:
                keyboard_y_ += direction;
                break;
        }
    }
}

void InputSystem::OnLoopTurn() {
    const bool active = !active_callback_ || active_callback_();
    // Fresh controller state even when no event woke this turn.
    SDL_GameControllerUpdate();
    std::array<PadState, kMaxUsers> states{};
    for (uint32_t user = 0; user < kMaxUsers; ++user) {
        PadState& state = states[user];
        if (controllers_[user] != nullptr) {
            state = ReadController(controllers_[user]);
        }
        if (user == 0 && keyboard_enabled_) {
            state.connected = true;
            state.buttons |= keyboard_.buttons;
            state.left_trigger = std::max(state.left_trigger, keyboard_.left_trigger);
            state.right_trigger = std::max(state.right_trigger, keyboard_.right_trigger);
            if (keyboard_x_ != 0) {
                state.thumb_lx = StickFromKeys(keyboard_x_);
            }
            if (keyboard_y_ != 0) {
                state.thumb_ly = StickFromKeys(keyboard_y_);
            }
        }
        if (!active) {
            state = PadState{.connected = state.connected};
        }
    }
    std::lock_guard lock(mutex_);
    published_ = states;
}

std::unique_ptr<InputSystem> CreateDefaultInputSystem(bool keyboard_enabled) {
    return std::make_unique<InputSystem>(keyboard_enabled);
}

}  // namespace kiv::input
