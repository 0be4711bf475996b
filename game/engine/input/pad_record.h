// PadRecord: everything the game knows about one controller at one moment,
// the same 32-byte record that online play exchanges per player and step.
// PollPad fills one from the platform's controller state.
//
// Stick angles are bearings in kPadAngleUnitsPerRadian units: 0 with the stick
// up, growing clockwise (a quarter turn right, half a turn down). Magnitudes
// are the scaled raw axis length, not clamped and without a dead zone: the
// consumers apply their own thresholds.
#pragma once

#include <cstdint>

namespace game {

struct PadRecord {
    float leftAngle = 0.0f;
    float leftMagnitude = 0.0f;
    float rightAngle = 0.0f;
    float rightMagnitude = 0.0f;
    uint32_t buttons = 0;          // pad button bits (kPadButton* indices) of the latest reading
    uint32_t previousButtons = 0;  // as they were before it (also set by ProcessStep)
    uint8_t connected = 0;         // the latest reading reached the controller
    uint8_t wasConnected = 0;      // connected before the latest reading
    // Directions active at the end of the last processed step.
    uint8_t directionUp = 0;
    uint8_t directionDown = 0;
    uint8_t directionLeft = 0;
    uint8_t directionRight = 0;
    uint8_t reserved[2] = {};
};
static_assert(sizeof(PadRecord) == 32, "the record online play exchanges");

// Reads controller port `port` (0..3) into the record. A controller that does
// not answer only clears `connected`: sticks and buttons keep their values.
// The direction bytes are never touched here.
void PollPad(PadRecord& record, uint32_t port);

}  // namespace game
