// The four menu directions a pad record holds, and the one event a step
// gives for them: the input manager's step and the screens' menu input read
// pads the same way.
#pragma once

#include <cstdint>

#include "game/engine/input/pad_record.h"

namespace game {

struct PadDirections {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
};

// The left stick beyond kPadDirectionThreshold, by the quarter of the circle
// its bearing lies in (strict: a diagonal or a magnitude of exactly the
// threshold gives none), merged with the d-pad.
PadDirections ReadPadDirections(const PadRecord& r);
// The first newly active direction in the order up, down, left, right, else
// kInputEventDirectionEnded when an active one stopped; 0 for none. Compares
// with the direction bytes the record kept from the last step.
uint32_t PadDirectionEvent(const PadDirections& now, const PadRecord& r);
// Keeps `now` in the record's direction bytes for the next step.
void StorePadDirections(PadRecord& r, const PadDirections& now);

}  // namespace game
