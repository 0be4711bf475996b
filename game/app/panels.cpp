#include "game/app/panels.h"

namespace game {

// Floats 2 and 3 of each pad are left as they are; everything the menu input
// reads starts cleared, so the first update sees every held button as new.
MenuListener::MenuListener() {
    for (PadRecord& pad : pads) {
        pad.f0 = 0.0f;
        pad.f1 = 0.0f;
        pad.buttons = 0;
        pad.previousButtons = 0;
        pad.connected = 0;
        pad.wasConnected = 0;
        for (uint8_t& event : pad.events) event = 0;
    }
}

}  // namespace game
