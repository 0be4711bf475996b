#include "game/engine/input/pad_record.h"

#include <cmath>

#include "game/engine/input/input_constants.h"
#include "game/engine/math/vec2.h"
#include "platform/xapi/input/input_api.h"
#include "platform/xapi/input/input_api_constants.h"

namespace game {
namespace {

void ReadStick(int16_t axisX, int16_t axisY, float& angle, float& magnitude) {
    Vec2 v{static_cast<float>(axisX) * kPadStickScale, static_cast<float>(axisY) * kPadStickScale};
    RotateVec2(v, kPadStickRotation);
    magnitude = std::sqrt(v.x * v.x + v.y * v.y);
    angle = -std::atan2(v.y, v.x) * kPadAngleUnitsPerRadian;
    if (angle < 0.0f) angle += kPadFullTurn;
}

uint32_t ReadButtons(const xapi::XInputGamepad& gamepad) {
    uint32_t buttons = 0;
    for (const PadButtonSource& source : kPadButtonSources) {
        if ((gamepad.wButtons & source.platformBit) != 0) buttons |= PadButtonBit(source.index);
    }
    if (gamepad.bLeftTrigger >= kPadTriggerPressed) {
        buttons |= PadButtonBit(kPadButtonLeftTrigger);
    }
    if (gamepad.bRightTrigger >= kPadTriggerPressed) {
        buttons |= PadButtonBit(kPadButtonRightTrigger);
    }
    return buttons;
}

}  // namespace

void PollPad(PadRecord& record, uint32_t port) {
    record.wasConnected = record.connected;
    xapi::XInputState state{};
    if (xapi::XInputGetState(port, &state) != xapi::kErrorSuccess) {
        record.connected = 0;
        return;
    }
    record.previousButtons = record.buttons;
    const xapi::XInputGamepad& gamepad = state.Gamepad;
    ReadStick(gamepad.sThumbLX, gamepad.sThumbLY, record.leftAngle, record.leftMagnitude);
    ReadStick(gamepad.sThumbRX, gamepad.sThumbRY, record.rightAngle, record.rightMagnitude);
    record.buttons = ReadButtons(gamepad);
    record.connected = 1;
}

}  // namespace game
