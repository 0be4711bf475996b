#include "platform/xapi/input/input_api.h"

#include <array>
#include <atomic>
#include <mutex>

#include "platform/xapi/input/input_api_constants.h"
#include "platform/xapi/input/input_wiring.h"
#include "runtime/input/input_system.h"

namespace xapi {
namespace {

std::atomic<const kiv::input::InputSystem*> g_input{nullptr};

// The packet number of a port counts the changes of its state seen by reads.
struct PortHistory {
    XInputGamepad last;
    uint32_t packet = 0;
};
std::mutex g_history_mutex;
std::array<PortHistory, kiv::input::kMaxUsers> g_history;

bool SameGamepad(const XInputGamepad& a, const XInputGamepad& b) {
    return a.wButtons == b.wButtons && a.bLeftTrigger == b.bLeftTrigger &&
           a.bRightTrigger == b.bRightTrigger && a.sThumbLX == b.sThumbLX &&
           a.sThumbLY == b.sThumbLY && a.sThumbRX == b.sThumbRX && a.sThumbRY == b.sThumbRY;
}

}  // namespace

void SetInputSystem(const kiv::input::InputSystem* input) {
    g_input.store(input, std::memory_order_release);
}

uint32_t XInputGetState(uint32_t user_index, XInputState* state) {
    const kiv::input::InputSystem* input = g_input.load(std::memory_order_acquire);
    if (state == nullptr || input == nullptr || user_index >= kiv::input::kMaxUsers) {
        return kErrorDeviceNotConnected;
    }
    const kiv::input::PadState pad = input->GetState(user_index);
    if (!pad.connected) {
        return kErrorDeviceNotConnected;
    }
    XInputGamepad gamepad;
    gamepad.wButtons = pad.buttons;
    gamepad.bLeftTrigger = pad.left_trigger;
    gamepad.bRightTrigger = pad.right_trigger;
    gamepad.sThumbLX = pad.thumb_lx;
    gamepad.sThumbLY = pad.thumb_ly;
    gamepad.sThumbRX = pad.thumb_rx;
    gamepad.sThumbRY = pad.thumb_ry;
    {
        std::lock_guard lock(g_history_mutex);
        PortHistory& history = g_history[user_index];
        if (!SameGamepad(history.last, gamepad)) {
            history.last = gamepad;
            ++history.packet;
        }
        state->dwPacketNumber = history.packet;
    }
    state->Gamepad = gamepad;
    return kErrorSuccess;
}

}  // namespace xapi
