// The runtime's default input: SDL game controllers (opened and closed as they
// are plugged in and out, each on the lowest free user index) and, when
// enabled, the keyboard of the attached window as pad 0 (merged with the
// controller on that index). The console's input API reads GetState from any
// thread.
//
// The input-active predicate (SetActiveCallback) is asked on the UI thread
// once per loop turn; while it answers false every pad reports no buttons,
// triggers or sticks, though it stays connected.
#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "runtime/input/input_constants.h"

namespace kiv::ui {
class SDLWindowedAppContext;
class Window;
}  // namespace kiv::ui

namespace kiv::input {

struct PadState {
    bool connected = false;
    uint16_t buttons = 0;  // PadButton bits
    uint8_t left_trigger = 0;
    uint8_t right_trigger = 0;
    int16_t thumb_lx = 0;  // up and right are positive
    int16_t thumb_ly = 0;
    int16_t thumb_rx = 0;
    int16_t thumb_ry = 0;
};

class InputSystem {
public:
    explicit InputSystem(bool keyboard_enabled);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // UI thread. Follows the window's SDL context (events and loop turns);
    // false when the window's context is not an SDL one or controllers cannot start.
    bool AttachWindow(ui::Window* window);
    // UI thread.
    void SetActiveCallback(std::function<bool()> callback);

    // Any thread. A user index of kMaxUsers or more reports not connected.
    PadState GetState(uint32_t user_index) const;

private:
    void Detach();
    void HandleEvent(const SDL_Event& event);
    void OnLoopTurn();
    void ApplyKey(SDL_Keycode key, bool down);

    bool keyboard_enabled_;
    // The window's SDL id, not the window: a window destroyed before this
    // system must leave nothing here to dereference.
    uint32_t window_id_ = 0;
    ui::SDLWindowedAppContext* context_ = nullptr;
    uint64_t event_handler_id_ = 0;
    uint64_t loop_turn_handler_id_ = 0;
    bool controllers_started_ = false;
    std::function<bool()> active_callback_;

    // UI thread only.
    std::array<SDL_GameController*, kMaxUsers> controllers_{};
    PadState keyboard_{};
    int keyboard_x_ = 0;  // held direction keys, -1..1
    int keyboard_y_ = 0;
    std::array<bool, sizeof(kKeyboardMapping) / sizeof(kKeyboardMapping[0])> keys_down_{};

    mutable std::mutex mutex_;
    std::array<PadState, kMaxUsers> published_{};  // guarded by mutex_
};

std::unique_ptr<InputSystem> CreateDefaultInputSystem(bool keyboard_enabled);

}  // namespace kiv::input
