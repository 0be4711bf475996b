#include "game/engine/input/pad_directions.h"

#include <cmath>

#include "game/engine/input/input_constants.h"

namespace game {

PadDirections ReadPadDirections(const PadRecord& r) {
    PadDirections stick;
    if (r.leftMagnitude > kPadDirectionThreshold) {
        const float a = r.leftAngle / kPadAngleUnitsPerRadian;
        const float s = std::sin(a);
        const float c = std::cos(a);
        const bool vertical = std::fabs(c) > std::fabs(s);
        const bool horizontal = std::fabs(s) > std::fabs(c);
        stick.up = c > 0.0f && vertical;
        stick.down = c < 0.0f && vertical;
        stick.left = s < 0.0f && horizontal;
        stick.right = s > 0.0f && horizontal;
    }
    auto held = [&](uint32_t button) { return (r.buttons & PadButtonBit(button)) != 0; };
    return PadDirections{stick.up || held(kPadButtonDpadUp), stick.down || held(kPadButtonDpadDown),
                         stick.left || held(kPadButtonDpadLeft),
                         stick.right || held(kPadButtonDpadRight)};
}

uint32_t PadDirectionEvent(const PadDirections& now, const PadRecord& r) {
    if (now.up && r.directionUp == 0) return kInputEventUp;
    if (now.down && r.directionDown == 0) return kInputEventDown;
    if (now.left && r.directionLeft == 0) return kInputEventLeft;
    if (now.right && r.directionRight == 0) return kInputEventRight;
    if ((!now.up && r.directionUp != 0) || (!now.down && r.directionDown != 0) ||
        (!now.left && r.directionLeft != 0) || (!now.right && r.directionRight != 0)) {
        return kInputEventDirectionEnded;
    }
    return 0;
}

void StorePadDirections(PadRecord& r, const PadDirections& now) {
    r.directionUp = now.up ? 1 : 0;
    r.directionDown = now.down ? 1 : 0;
    r.directionLeft = now.left ? 1 : 0;
    r.directionRight = now.right ? 1 : 0;
}

}  // namespace game
