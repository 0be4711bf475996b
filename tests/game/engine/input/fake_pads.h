// Four controller ports whose state a test sets directly, registered as the
// controller query's source for the fixture's lifetime.
#pragma once

#include <array>
#include <cstdint>

#include "platform/xapi/input/input_wiring.h"
#include "runtime/input/input_system.h"

namespace game {

class FakePads {
public:
    FakePads() {
        xapi::SetPadStateSource([this](uint32_t port) { return pads_[port]; });
    }
    ~FakePads() { xapi::SetPadStateSource(nullptr); }
    FakePads(const FakePads&) = delete;
    FakePads& operator=(const FakePads&) = delete;

    kiv::input::PadState& operator[](uint32_t port) { return pads_[port]; }
    void Plug(uint32_t port) { pads_[port] = kiv::input::PadState{.connected = true}; }
    void Unplug(uint32_t port) { pads_[port] = kiv::input::PadState{}; }

private:
    std::array<kiv::input::PadState, kiv::input::kMaxUsers> pads_{};
};

}  // namespace game
