#include "game/world/menu_input.h"

#include "game/engine/input/pad_directions.h"

namespace game {
namespace {

class NoSession final : public SessionSlotMap {
public:
    int32_t SlotToUser(uint32_t /*slot*/) const override { return -1; }
    int32_t SlotToIndex(uint32_t /*slot*/) const override { return -1; }
};

// A position the records can be indexed by, or -1; a map answering outside
// 0..3 is treated as having no position.
int32_t PositionOf(const SessionSlotMap& slots, uint32_t slot) {
    const int32_t position = slots.SlotToIndex(slot);
    if (position < 0 || static_cast<uint32_t>(position) >= kMenuInputSlots) return -1;
    return position;
}

// At most one event: the first newly active direction (up, down, left,
// right), else an end when one stopped. The bytes take the new states.
void DirectionStep(MenuListener& listener, uint32_t position, uint32_t user) {
    PadRecord& r = listener.pads[position];
    const PadDirections now = ReadPadDirections(r);
    const uint32_t type = PadDirectionEvent(now, r);
    StorePadDirections(r, now);
    // The end event names the session position, not the user.
    if (type == kInputEventDirectionEnded) {
        MenuInput::Dispatch(listener, {type, 0, position});
    } else if (type != 0) {
        MenuInput::Dispatch(listener, {type, 0, user});
    }
}

}  // namespace

const SessionSlotMap& OfflineSessionSlots() {
    static const NoSession offline;
    return offline;
}

bool MenuInput::Reset(MenuListener& listener) {
    for (uint32_t& held : listener.heldButtons) held = 0;
    return true;
}

void MenuInput::SyncPads(MenuListener& listener, const InputManager* input,
                         const SessionSlotMap& slots) {
    if (input == nullptr) return;
    for (uint32_t slot = 0; slot < kMenuInputSlots; ++slot) {
        const int32_t position = PositionOf(slots, slot);
        if (position < 0) continue;
        listener.heldButtons[position] = input->current[position].buttons;
    }
}

void MenuInput::Update(MenuListener& listener, const InputManager* input,
                       const SessionSlotMap& slots) {
    if (input == nullptr) return;
    for (uint32_t slot = 0; slot < kMenuInputSlots; ++slot) {
        const int32_t user = slots.SlotToUser(slot);
        if (user == -1) continue;
        const int32_t position = PositionOf(slots, slot);
        if (position < 0) continue;
        const PadRecord& source = input->current[position];
        PadRecord& pad = listener.pads[position];
        pad.leftAngle = source.leftAngle;
        pad.leftMagnitude = source.leftMagnitude;
        pad.buttons = source.buttons;
        const uint32_t buttons = pad.buttons;
        const auto stamp = static_cast<uint32_t>(user);
        for (uint32_t bit = 0; bit <= kPadButtonLast; ++bit) {
            // Read afresh: a handler may Reset or SyncPads in between.
            const bool on = (buttons & PadButtonBit(bit)) != 0;
            const bool was = (listener.heldButtons[position] & PadButtonBit(bit)) != 0;
            if (on != was) {
                Dispatch(listener, {on ? kInputEventButtonDown : kInputEventButtonUp, bit, stamp});
            }
            if (bit == 0) DirectionStep(listener, static_cast<uint32_t>(position), stamp);
        }
        listener.heldButtons[position] = buttons;
    }
}

void MenuInput::Dispatch(MenuListener& listener, const InputEvent& event) {
    listener.HandleInput(event);
}

}  // namespace game
