// InputManager: the one object through which controller input reaches the
// game. Each fixed step the application polls the four ports into `local`
// (Poll), installs the step's records in `current` (offline a copy), and
// ProcessStep turns what changed into InputEvents for the listeners; the game
// code of the next step reads `current` directly. Callers read and write the
// record sets, `activePad` and `directDispatchBlocked` directly.
//
// Listeners are asked in registration order until one consumes an event.
// Adding or removing listeners during a dispatch is allowed: the change takes
// effect after the dispatch, and a listener removed during it is not called
// again (not even later in that same dispatch).
//
// Main thread only; nothing is locked.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/engine/input/input_constants.h"
#include "game/engine/input/input_event.h"
#include "game/engine/input/pad_record.h"
#include "game/engine/math/vec2.h"
#include "game/engine/memory/game_alloc.h"
#include "game/engine/memory/game_allocator_adaptor.h"

namespace game {

class InputListener;

// Per port: begins like a pad's left stick and buttons; nothing fills it on
// this platform, the player code reads it.
struct AuxiliaryPadBlock {
    float angle = 0.0f;
    float magnitude = 0.0f;
    uint32_t buttons = 0;
};

class InputManager : public GameAllocated {
public:
    // The singleton; null before Create and after Destroy.
    static InputManager* Get();
    // Builds the singleton (destroying any earlier one) and returns Reset's
    // result; false, with no singleton, when the allocation fails.
    static bool Create();
    // Destroys the singleton; nothing when there is none.
    static void Destroy();
    // Stores the session pad count while no manager exists yet.
    static void SetSessionPadCount(uint32_t count);

    InputManager();
    ~InputManager();
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;

    // Neutral records: polls once so that controllers present now give no
    // connected event; the first session-pad-count records count as
    // connected. Always true.
    bool Reset();
    // Records for a new online session of `count` pads.
    void ResetForSession(uint32_t count);
    // The step's polling of ports 0..3 into `local`.
    void Poll();
    // The step's button, direction and connection events from `current`.
    void ProcessStep(float stepLength);
    // Direction bytes of `current` into `local`, so the next copy keeps them.
    void CopyDirectionState();

    // Appends unless already registered.
    void AddListener(InputListener* listener);
    // True when it was registered.
    bool RemoveListener(InputListener* listener);
    // Delivers one event: dropped while directDispatchBlocked unless queued.
    void Dispatch(const InputEvent& event, bool queued);

    // Queue the connection event of a port (0..3; others are ignored) while
    // connectionEventsEnabled is set.
    void QueuePadConnected(uint32_t port);
    void QueuePadDisconnected(uint32_t port);
    // The same, for the local controllers in online play.
    void NotifyPadConnected(uint32_t port);
    void NotifyPadDisconnected(uint32_t port);

    // The lost-pads list: add (duplicates kept), remove the first equal entry,
    // clear, and ask (false for kNoPort).
    void IdListAdd(uint32_t port);
    void IdListRemove(uint32_t port);
    void IdListClear();
    bool IdListContains(uint32_t port) const;

    // The button index that confirms / cancels for a port: A / B, swapped
    // during online play for ports whose bit is set in the session's mask.
    uint32_t GetAcceptButton(uint32_t port) const;
    uint32_t GetCancelButton(uint32_t port) const;

    // The pointer position (the port is not used).
    void GetStoredVec2(Vec2& out, uint32_t port) const;

    // The lists live in game memory (the container tag), so an InputManager
    // is made and destroyed while the game heap exists.
    template <class T>
    using List = std::vector<T, GameAllocatorAdaptor<T>>;

    List<InputListener*> listeners;
    Vec2 pointerPosition{kDefaultPointerX, kDefaultPointerY};
    std::array<AuxiliaryPadBlock, kPadCount> auxiliaryPads{};
    std::array<PadRecord, kPadCount> current{};
    std::array<PadRecord, kPadCount> local{};
    std::array<PadRecord, kPadCount> online{};
    List<InputEvent> queue;
    uint8_t connectionEventsEnabled = 1;
    uint8_t directDispatchBlocked = 0;
    uint32_t activePad = 0;
    List<uint32_t> lostPads;
    // The render size, stored by the application before each poll.
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;

private:
    struct PendingListenerChange {
        InputListener* listener;
        bool add;
    };
    // Registered once the deferred changes are applied.
    bool IsRegistered(const InputListener* listener) const;
    // Applies the adds and removes deferred while a dispatch runs, in order.
    void ApplyPendingListenerChanges();

    uint32_t dispatchDepth_ = 0;
    List<PendingListenerChange> pendingChanges_;
};

// The button rule itself: A accepts and B cancels unless an online session
// exists and the port's bit of the one-byte swap mask is set.
uint32_t AcceptButtonFor(uint32_t port, bool onlineSession, uint8_t buttonSwapMask);
uint32_t CancelButtonFor(uint32_t port, bool onlineSession, uint8_t buttonSwapMask);

}  // namespace game
