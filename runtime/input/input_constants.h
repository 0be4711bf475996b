// Pad layout of the console's input API and the keyboard's mapping to pad 0.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>

namespace kiv::input {

inline constexpr uint32_t kMaxUsers = 4;

// Ranges of the pad's analog values: triggers 0..255, sticks the full int16 range.
inline constexpr uint8_t kTriggerMax = 255;
inline constexpr int16_t kStickMax = 32767;
inline constexpr int16_t kStickMin = -32768;

// Button bits as the console's input API reports them.
enum PadButton : uint16_t {
    kDpadUp = 0x0001,
    kDpadDown = 0x0002,
    kDpadLeft = 0x0004,
    kDpadRight = 0x0008,
    kStart = 0x0010,
    kBack = 0x0020,
    kLeftThumb = 0x0040,
    kRightThumb = 0x0080,
    kLeftShoulder = 0x0100,
    kRightShoulder = 0x0200,
    kA = 0x1000,
    kB = 0x2000,
    kX = 0x4000,
    kY = 0x8000,
};

struct ControllerButtonMapping {
    SDL_GameControllerButton sdl;
    uint16_t pad;
};

inline constexpr ControllerButtonMapping kControllerButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kDpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kDpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kDpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kDpadRight},
    {SDL_CONTROLLER_BUTTON_START, kStart},
    {SDL_CONTROLLER_BUTTON_BACK, kBack},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, kLeftThumb},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, kRightThumb},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, kLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kRightShoulder},
    {SDL_CONTROLLER_BUTTON_A, kA},
    {SDL_CONTROLLER_BUTTON_B, kB},
    {SDL_CONTROLLER_BUTTON_X, kX},
    {SDL_CONTROLLER_BUTTON_Y, kY},
};

// Keyboard on pad 0. Escape and the F keys are left to the key binds.
enum class KeyTarget : uint8_t { kButton, kLeftTrigger, kRightTrigger, kStickLeftX, kStickLeftY };

struct KeyMapping {
    SDL_Keycode key;
    KeyTarget target;
    uint16_t button;  // kButton: the bit; sticks: +1 or -1 direction as 1 / 0xFFFF
};

inline constexpr KeyMapping kKeyboardMapping[] = {
    {SDLK_UP, KeyTarget::kButton, kDpadUp},
    {SDLK_DOWN, KeyTarget::kButton, kDpadDown},
    {SDLK_LEFT, KeyTarget::kButton, kDpadLeft},
    {SDLK_RIGHT, KeyTarget::kButton, kDpadRight},
    {SDLK_RETURN, KeyTarget::kButton, kStart},
    {SDLK_TAB, KeyTarget::kButton, kBack},
    {SDLK_SPACE, KeyTarget::kButton, kA},
    {SDLK_BACKSPACE, KeyTarget::kButton, kB},
    {SDLK_q, KeyTarget::kButton, kX},
    {SDLK_e, KeyTarget::kButton, kY},
    {SDLK_1, KeyTarget::kButton, kLeftShoulder},
    {SDLK_3, KeyTarget::kButton, kRightShoulder},
    {SDLK_LSHIFT, KeyTarget::kLeftTrigger, 0},
    {SDLK_RSHIFT, KeyTarget::kRightTrigger, 0},
    {SDLK_a, KeyTarget::kStickLeftX, 0xFFFF},
    {SDLK_d, KeyTarget::kStickLeftX, 1},
    {SDLK_s, KeyTarget::kStickLeftY, 0xFFFF},
    {SDLK_w, KeyTarget::kStickLeftY, 1},
};

}  // namespace kiv::input
