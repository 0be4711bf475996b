#include "platform/xapi/input/input_api.h"

#include <array>
#include <chrono>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/xapi/input/input_api_constants.h"
#include "platform/xapi/input/input_wiring.h"
#include "runtime/input/input_system.h"
#include "runtime/logging/logging.h"

namespace xapi {
namespace {

// Copied out under the lock and called outside it, so a slow source never
// holds up a change of source.
std::mutex g_source_mutex;
std::shared_ptr<const PadStateSource> g_source;

// The packet number of a port counts the changes of its state seen by reads.
struct PortHistory {
    XInputGamepad last;
    uint32_t packet = 0;
};
std::mutex g_history_mutex;
std::array<PortHistory, kiv::input::kMaxUsers> g_history;

kiv::LogCategory kXapiLog("xapi");

// Polls are counted and reported once a second at debug level.
struct PollRate {
    std::chrono::steady_clock::time_point windowStart = std::chrono::steady_clock::now();
    uint32_t polls = 0;
};
std::mutex g_rate_mutex;
PollRate g_rate;

void CountPoll() {
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(g_rate_mutex);
    ++g_rate.polls;
    if (now - g_rate.windowStart >= kPollRateWindow) {
        KIV_LOG(kXapiLog, spdlog::level::debug, "XInputGetState: {} pad polls in the last second",
                g_rate.polls);
        g_rate = PollRate{now, 0};
    }
}

bool SameGamepad(const XInputGamepad& a, const XInputGamepad& b) {
    return a.wButtons == b.wButtons && a.bLeftTrigger == b.bLeftTrigger &&
           a.bRightTrigger == b.bRightTrigger && a.sThumbLX == b.sThumbLX &&
           a.sThumbLY == b.sThumbLY && a.sThumbRX == b.sThumbRX && a.sThumbRY == b.sThumbRY;
}

}  // namespace

void SetPadStateSource(PadStateSource source) {
    auto shared = source ? std::make_shared<const PadStateSource>(std::move(source)) : nullptr;
    std::lock_guard lock(g_source_mutex);
    g_source = std::move(shared);
}

uint32_t XInputGetState(uint32_t user_index, XInputState* state) {
    CountPoll();
    std::shared_ptr<const PadStateSource> source;
    {
        std::lock_guard lock(g_source_mutex);
        source = g_source;
    }
    if (state == nullptr || source == nullptr || user_index >= kiv::input::kMaxUsers) {
        return kErrorDeviceNotConnected;
    }
    const kiv::input::PadState pad = (*source)(user_index);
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
