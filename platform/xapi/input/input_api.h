// The console's controller query as the game calls it, over the runtime's
// input system (see input_wiring.h for how the host connects it). Axes come
// as the runtime reports them: y grows upwards, and no dead zone is applied
// (the game's consumers apply their own thresholds).
#pragma once

#include <cstdint>

namespace xapi {

struct XInputGamepad {
    uint16_t wButtons = 0;  // kXInputGamepad* bits
    uint8_t bLeftTrigger = 0;
    uint8_t bRightTrigger = 0;
    int16_t sThumbLX = 0;
    int16_t sThumbLY = 0;
    int16_t sThumbRX = 0;
    int16_t sThumbRY = 0;
};

struct XInputState {
    uint32_t dwPacketNumber = 0;  // changes whenever the port's state changes
    XInputGamepad Gamepad;
};

// kErrorSuccess and the state of controller `user_index` (0..3), or
// kErrorDeviceNotConnected (state untouched) when no controller answers there,
// no input system is registered, or `state` is null.
uint32_t XInputGetState(uint32_t user_index, XInputState* state);

}  // namespace xapi
