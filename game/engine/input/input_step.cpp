// InputManager::ProcessStep: the events of one fixed step, from the `current`
// records and the memory they keep between steps (previousButtons and the
// four direction bytes).
#include <cmath>

#include "game/engine/input/input_manager.h"

namespace game {
namespace {

struct Directions {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
};

// The left stick beyond the threshold, by the quarter of the circle its
// bearing lies in (strict: a diagonal gives none), merged with the d-pad.
Directions ReadDirections(const PadRecord& r) {
    Directions stick;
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
    return Directions{stick.up || held(kPadButtonDpadUp), stick.down || held(kPadButtonDpadDown),
                      stick.left || held(kPadButtonDpadLeft),
                      stick.right || held(kPadButtonDpadRight)};
}

// One event per port and step: the first newly active direction in the order
// up, down, left, right, else an end when an active one stopped; 0 for none.
uint32_t DirectionEvent(const Directions& now, const PadRecord& r) {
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

}  // namespace

void InputManager::ProcessStep(float) {
    for (uint32_t port = 0; port < kPadCount; ++port) {
        const PadRecord& r = current[port];
        if (r.connected != 0) {
            const uint32_t changed = r.buttons ^ r.previousButtons;
            for (uint32_t i = 0; i <= kPadButtonLast; ++i) {
                if ((changed & PadButtonBit(i)) == 0) continue;
                const bool down = (r.buttons & PadButtonBit(i)) != 0;
                Dispatch({down ? kInputEventButtonDown : kInputEventButtonUp, i, port}, false);
            }
        }
        if (r.connected != r.wasConnected) {
            if (r.connected != 0) {
                QueuePadConnected(port);
            } else {
                QueuePadDisconnected(port);
            }
        }
    }

    for (uint32_t port = 0; port < kPadCount; ++port) {
        PadRecord& r = current[port];
        const Directions now = ReadDirections(r);
        const uint32_t type = DirectionEvent(now, r);
        if (type != 0) Dispatch({type, 0, port}, false);
        r.directionUp = now.up ? 1 : 0;
        r.directionDown = now.down ? 1 : 0;
        r.directionLeft = now.left ? 1 : 0;
        r.directionRight = now.right ? 1 : 0;
    }

    // Only what was queued before the delivery goes out; what listeners queue
    // during it is dropped with the rest. Copies, since queuing may move the
    // buffer.
    const size_t queued = queue.size();
    for (size_t i = 0; i < queued; ++i) {
        const InputEvent event = queue[i];
        Dispatch(event, true);
    }
    queue.clear();

    for (PadRecord& r : current) r.previousButtons = r.buttons;
}

}  // namespace game
