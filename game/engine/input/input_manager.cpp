#include "game/engine/input/input_manager.h"

#include <algorithm>

#include "game/engine/input/input_listener.h"
#include "game/engine/input/online_session_placeholder.h"

namespace game {
namespace {

InputManager* g_instance = nullptr;
uint32_t g_sessionPadCount = 0;

bool Contains(const InputManager::List<InputListener*>& list, const InputListener* listener) {
    return std::find(list.begin(), list.end(), listener) != list.end();
}

}  // namespace

InputManager* InputManager::Get() { return g_instance; }

bool InputManager::Create() {
    Destroy();
    g_instance = new InputManager();
    if (g_instance == nullptr) return false;
    return g_instance->Reset();
}

void InputManager::Destroy() {
    delete g_instance;
    g_instance = nullptr;
}

void InputManager::SetSessionPadCount(uint32_t count) { g_sessionPadCount = count; }

InputManager::InputManager() = default;

InputManager::~InputManager() = default;

bool InputManager::Reset() {
    directDispatchBlocked = 0;
    current.fill(PadRecord{});
    local.fill(PadRecord{});
    for (uint32_t port = 0; port < kPadCount; ++port) PollPad(current[port], port);
    for (PadRecord& record : current) {
        PadRecord neutral;
        neutral.connected = record.connected;
        neutral.wasConnected = record.wasConnected;
        record = neutral;
    }
    for (uint32_t port = 0; port < std::min(g_sessionPadCount, kPadCount); ++port) {
        current[port].connected = 1;
        current[port].wasConnected = 0;
    }
    local = current;
    online = current;
    return true;
}

void InputManager::ResetForSession(uint32_t count) {
    g_sessionPadCount = count;
    std::array<PadRecord, kPadCount> remembered = local;
    current.fill(PadRecord{});
    local.fill(PadRecord{});
    for (uint32_t port = 0; port < std::min(count, kPadCount); ++port) {
        current[port].connected = 1;
        current[port].wasConnected = 1;
    }
    for (uint32_t port = 0; port < kPadCount; ++port) {
        local[port].connected = remembered[port].connected;
        local[port].wasConnected = remembered[port].wasConnected;
    }
}

void InputManager::Poll() {
    pointerPosition = Vec2{kDefaultPointerX, kDefaultPointerY};
    for (uint32_t port = 0; port < kPadCount; ++port) PollPad(local[port], port);
}

void InputManager::CopyDirectionState() {
    for (uint32_t port = 0; port < kPadCount; ++port) {
        local[port].directionUp = current[port].directionUp;
        local[port].directionDown = current[port].directionDown;
        local[port].directionLeft = current[port].directionLeft;
        local[port].directionRight = current[port].directionRight;
    }
}

bool InputManager::IsRegistered(const InputListener* listener) const {
    bool registered = Contains(listeners, listener);
    for (const PendingListenerChange& change : pendingChanges_) {
        if (change.listener == listener) registered = change.add;
    }
    return registered;
}

void InputManager::AddListener(InputListener* listener) {
    if (dispatchDepth_ == 0) {
        if (!Contains(listeners, listener)) listeners.push_back(listener);
        return;
    }
    if (!IsRegistered(listener)) pendingChanges_.push_back({listener, true});
}

bool InputManager::RemoveListener(InputListener* listener) {
    if (dispatchDepth_ == 0) {
        auto it = std::find(listeners.begin(), listeners.end(), listener);
        if (it == listeners.end()) return false;
        listeners.erase(it);
        return true;
    }
    if (!IsRegistered(listener)) return false;
    pendingChanges_.push_back({listener, false});
    return true;
}

void InputManager::ApplyPendingListenerChanges() {
    // Moved out first: nothing here dispatches, but keep the list stable anyway.
    List<PendingListenerChange> changes;
    changes.swap(pendingChanges_);
    for (const PendingListenerChange& change : changes) {
        auto it = std::find(listeners.begin(), listeners.end(), change.listener);
        if (change.add && it == listeners.end()) listeners.push_back(change.listener);
        if (!change.add && it != listeners.end()) listeners.erase(it);
    }
}

void InputManager::Dispatch(const InputEvent& event, bool queued) {
    if (directDispatchBlocked != 0 && !queued) return;
    // The list does not change while a dispatch runs (changes wait for its
    // end), so walking it by index is safe even when listeners dispatch.
    ++dispatchDepth_;
    const size_t count = listeners.size();
    for (size_t i = 0; i < count; ++i) {
        InputListener* listener = listeners[i];
        if (!pendingChanges_.empty() && !IsRegistered(listener)) continue;
        if (listener->HandleInput(event)) break;
    }
    if (--dispatchDepth_ == 0 && !pendingChanges_.empty()) ApplyPendingListenerChanges();
}

void InputManager::QueuePadConnected(uint32_t port) {
    if (connectionEventsEnabled != 0 && port < kPadCount) {
        queue.push_back({kInputEventPadConnected + port, 0, port});
    }
}

void InputManager::QueuePadDisconnected(uint32_t port) {
    if (connectionEventsEnabled != 0 && port < kPadCount) {
        queue.push_back({kInputEventPadDisconnected + port, 0, port});
    }
}

void InputManager::NotifyPadConnected(uint32_t port) {
    if (port < kPadCount) QueuePadConnected(port);
}

void InputManager::NotifyPadDisconnected(uint32_t port) {
    if (port < kPadCount) QueuePadDisconnected(port);
}

void InputManager::IdListAdd(uint32_t port) { lostPads.push_back(port); }

void InputManager::IdListRemove(uint32_t port) {
    auto it = std::find(lostPads.begin(), lostPads.end(), port);
    if (it != lostPads.end()) lostPads.erase(it);
}

void InputManager::IdListClear() { lostPads.clear(); }

bool InputManager::IdListContains(uint32_t port) const {
    return port != kNoPort && std::find(lostPads.begin(), lostPads.end(), port) != lostPads.end();
}

uint32_t AcceptButtonFor(uint32_t port, bool onlineSession, uint8_t buttonSwapMask) {
    const bool swapped =
        onlineSession && port < kButtonSwapMaskPorts && ((buttonSwapMask >> port) & 1u) != 0;
    return swapped ? kPadButtonB : kPadButtonA;
}

uint32_t CancelButtonFor(uint32_t port, bool onlineSession, uint8_t buttonSwapMask) {
    return AcceptButtonFor(port, onlineSession, buttonSwapMask) == kPadButtonA ? kPadButtonB
                                                                               : kPadButtonA;
}

uint32_t InputManager::GetAcceptButton(uint32_t port) const {
    return AcceptButtonFor(port, OnlineSessionActive(), OnlineButtonSwapMask());
}

uint32_t InputManager::GetCancelButton(uint32_t port) const {
    return CancelButtonFor(port, OnlineSessionActive(), OnlineButtonSwapMask());
}

void InputManager::GetStoredVec2(Vec2& out, uint32_t) const { out = pointerPosition; }

}  // namespace game
