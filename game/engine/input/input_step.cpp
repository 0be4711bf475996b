// InputManager::ProcessStep: the events of one fixed step, from the `current`
// records and the memory they keep between steps (previousButtons and the
// four direction bytes).
#include "game/engine/input/input_manager.h"
#include "game/engine/input/pad_directions.h"

namespace game {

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
        const PadDirections now = ReadPadDirections(r);
        const uint32_t type = PadDirectionEvent(now, r);
        if (type != 0) Dispatch({type, 0, port}, false);
        StorePadDirections(r, now);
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
