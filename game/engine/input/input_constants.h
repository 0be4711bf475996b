// Constants of the game's input: controller ports, pad button indices, the
// shared event numbering, and the stick scale, angle unit and direction
// threshold that every reader of a PadRecord's sticks uses.
#pragma once

#include <cstdint>
#include <numbers>

#include "platform/xapi/input/input_api_constants.h"

namespace game {

inline constexpr uint32_t kPadCount = 4;  // controller ports 0..3

// Pad button indices: bit i of PadRecord::buttons; also the value of a button
// event and the answer of GetAcceptButton/GetCancelButton.
inline constexpr uint32_t kPadButtonA = 1;
inline constexpr uint32_t kPadButtonB = 2;
inline constexpr uint32_t kPadButtonX = 3;
inline constexpr uint32_t kPadButtonY = 4;
inline constexpr uint32_t kPadButtonDpadUp = 5;
inline constexpr uint32_t kPadButtonDpadDown = 6;
inline constexpr uint32_t kPadButtonDpadLeft = 7;
inline constexpr uint32_t kPadButtonDpadRight = 8;
inline constexpr uint32_t kPadButtonStart = 9;
inline constexpr uint32_t kPadButtonRightShoulder = 10;
inline constexpr uint32_t kPadButtonLeftShoulder = 11;
inline constexpr uint32_t kPadButtonLeftTrigger = 12;
inline constexpr uint32_t kPadButtonRightTrigger = 13;
inline constexpr uint32_t kPadButtonBack = 14;
// ProcessStep compares bits 0..kPadButtonLast.
inline constexpr uint32_t kPadButtonLast = 14;

constexpr uint32_t PadButtonBit(uint32_t index) { return 1u << index; }

// Which button of the platform's controller state sets which pad button.
struct PadButtonSource {
    uint16_t platformBit;
    uint32_t index;
};
inline constexpr PadButtonSource kPadButtonSources[] = {
    {xapi::kXInputGamepadA, kPadButtonA},
    {xapi::kXInputGamepadB, kPadButtonB},
    {xapi::kXInputGamepadX, kPadButtonX},
    {xapi::kXInputGamepadY, kPadButtonY},
    {xapi::kXInputGamepadDpadUp, kPadButtonDpadUp},
    {xapi::kXInputGamepadDpadDown, kPadButtonDpadDown},
    {xapi::kXInputGamepadDpadLeft, kPadButtonDpadLeft},
    {xapi::kXInputGamepadDpadRight, kPadButtonDpadRight},
    {xapi::kXInputGamepadStart, kPadButtonStart},
    {xapi::kXInputGamepadRightShoulder, kPadButtonRightShoulder},
    {xapi::kXInputGamepadLeftShoulder, kPadButtonLeftShoulder},
    {xapi::kXInputGamepadBack, kPadButtonBack},
};

// A trigger at or above this value (of 0..255) counts as pressed.
inline constexpr uint8_t kPadTriggerPressed = 127;

// Event types of the shared numbering that the InputManager produces.
inline constexpr uint32_t kInputEventButtonDown = 3;
inline constexpr uint32_t kInputEventButtonUp = 4;
inline constexpr uint32_t kInputEventPadConnected = 26;     // + port
inline constexpr uint32_t kInputEventPadDisconnected = 30;  // + port
inline constexpr uint32_t kInputEventUp = 34;
inline constexpr uint32_t kInputEventDown = 35;
inline constexpr uint32_t kInputEventLeft = 36;
inline constexpr uint32_t kInputEventRight = 37;
inline constexpr uint32_t kInputEventDirectionEnded = 38;

// Sticks: each raw axis (-32768..32767) times kPadStickScale, so a full
// single-axis deflection has magnitude 32767 * scale (about 1).
inline constexpr float kPadStickScale = 1.0f / 32767.0f;
// Stick angles are kept in radians (one unit per radian); a full turn is
// kPadFullTurn units.
inline constexpr float kPadAngleUnitsPerRadian = 1.0f;
inline constexpr float kPadFullTurn =
    static_cast<float>(2.0 * std::numbers::pi * kPadAngleUnitsPerRadian);
// Rotation (radians, counter-clockwise) applied to the stick vector before the
// negated atan2: a quarter turn clockwise makes the angle a bearing from up.
inline constexpr float kPadStickRotation = static_cast<float>(-std::numbers::pi / 2.0);
// A stick drives a direction event only beyond this magnitude.
inline constexpr float kPadDirectionThreshold = 0.5f;

// Where the pointer position is reset at every poll (nothing moves it here).
inline constexpr float kDefaultPointerX = 0.0f;
inline constexpr float kDefaultPointerY = 0.0f;

// The online session's button-swap mask is one byte: ports from this one on
// are never swapped.
inline constexpr uint32_t kButtonSwapMaskPorts = 8;

// GetStoredVec2 and IdListContains take this for "no port".
inline constexpr uint32_t kNoPort = 0xFFFFFFFF;

}  // namespace game
