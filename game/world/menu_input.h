// MenuInput: turns the local session members' pads into menu events for one
// screen, popup or overlay. Each frame it compares every member's pad with
// what the listener saw last and sends each change as the InputManager's
// events (button down/up with the bit number, the five navigation events),
// stamped with the member's user, so a screen handles both with one handler.
//
// Main thread only; handlers run synchronously inside Update.
#pragma once

#include <cstdint>

#include "game/engine/input/input_event.h"
#include "game/engine/input/input_listener.h"
#include "game/engine/input/input_manager.h"
#include "game/engine/input/pad_record.h"
#include "game/world/world_constants.h"

namespace game {

// The base of the screens, popups and overlays that MenuInput feeds: per
// session position the buttons seen at the last update and a copy of the pad
// with the listener's own direction bytes. Everything starts cleared, so the
// first update sees every held button as newly pressed.
class MenuListener : public InputListener {
public:
    bool HandleInput(const InputEvent& /*event*/) override { return false; }

    uint8_t flag = 0;  // the owner's; MenuInput never touches it
    uint32_t heldButtons[kMenuInputSlots] = {0, 0, 0, 0};
    PadRecord pads[kMenuInputSlots];
};

// Which session member plays on a controller slot (0..3).
class SessionSlotMap {
public:
    virtual ~SessionSlotMap() = default;
    // The member's user, or -1 when the slot has none.
    virtual int32_t SlotToUser(uint32_t slot) const = 0;
    // The slot's position in the session's table of local slots, or -1.
    virtual int32_t SlotToIndex(uint32_t slot) const = 0;

protected:
    SessionSlotMap() = default;
    SessionSlotMap(const SessionSlotMap&) = default;
    SessionSlotMap& operator=(const SessionSlotMap&) = default;
};

// Without a session no slot has a user or a position.
const SessionSlotMap& OfflineSessionSlots();

struct MenuInput {
    // Forgets the held buttons, so every button down at the next update counts
    // as newly pressed. Direction bytes are kept. Always true.
    static bool Reset(MenuListener& listener);
    // Takes the buttons down now as already seen: they give no press event,
    // their release still gives one.
    static void SyncPads(MenuListener& listener, const InputManager* input = InputManager::Get(),
                         const SessionSlotMap& slots = OfflineSessionSlots());
    // The per-frame step: for each slot with a user, the button changes of
    // bits 0..14 in ascending order, with the one direction event of the step
    // right after bit 0. Nothing without an input manager.
    static void Update(MenuListener& listener, const InputManager* input = InputManager::Get(),
                       const SessionSlotMap& slots = OfflineSessionSlots());
    // Hands one event to the listener's handler.
    static void Dispatch(MenuListener& listener, const InputEvent& event);
};

}  // namespace game
