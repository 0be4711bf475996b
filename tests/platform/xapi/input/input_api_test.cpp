// The controller query over a registered source of pad states.
#include "platform/xapi/input/input_api.h"

#include <gtest/gtest.h>

#include "platform/xapi/input/input_api_constants.h"
#include "platform/xapi/input/input_wiring.h"

namespace xapi {
namespace {

class InputApiTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetPadStateSource(
            [this](uint32_t port) { return port == 2 ? pad_ : kiv::input::PadState{}; });
    }
    void TearDown() override { SetPadStateSource(nullptr); }
    kiv::input::PadState pad_{.connected = true,
                              .buttons = kXInputGamepadA | kXInputGamepadLeftThumb,
                              .left_trigger = 200,
                              .right_trigger = 3,
                              .thumb_lx = -32768,
                              .thumb_ly = 32767,
                              .thumb_rx = 12,
                              .thumb_ry = -5};
};

TEST_F(InputApiTest, CopiesTheStateWithoutDeadZone) {
    XInputState state;
    ASSERT_EQ(XInputGetState(2, &state), kErrorSuccess);
    EXPECT_EQ(state.Gamepad.wButtons, kXInputGamepadA | kXInputGamepadLeftThumb);
    EXPECT_EQ(state.Gamepad.bLeftTrigger, 200);
    EXPECT_EQ(state.Gamepad.bRightTrigger, 3);
    EXPECT_EQ(state.Gamepad.sThumbLX, -32768);
    EXPECT_EQ(state.Gamepad.sThumbLY, 32767);
    EXPECT_EQ(state.Gamepad.sThumbRX, 12) << "small deflections are kept";
    EXPECT_EQ(state.Gamepad.sThumbRY, -5);
}

TEST_F(InputApiTest, PacketNumberMovesOnlyWithTheState) {
    XInputState first;
    XInputState second;
    ASSERT_EQ(XInputGetState(2, &first), kErrorSuccess);
    ASSERT_EQ(XInputGetState(2, &second), kErrorSuccess);
    EXPECT_EQ(first.dwPacketNumber, second.dwPacketNumber);
    pad_.buttons = kXInputGamepadB;
    ASSERT_EQ(XInputGetState(2, &second), kErrorSuccess);
    EXPECT_NE(first.dwPacketNumber, second.dwPacketNumber);
}

TEST_F(InputApiTest, UnansweredPortsLeaveTheStateAlone) {
    XInputState state;
    state.dwPacketNumber = 99;
    EXPECT_EQ(XInputGetState(0, &state), kErrorDeviceNotConnected);
    EXPECT_EQ(XInputGetState(4, &state), kErrorDeviceNotConnected);
    EXPECT_EQ(XInputGetState(2, nullptr), kErrorDeviceNotConnected);
    EXPECT_EQ(state.dwPacketNumber, 99u);
    SetInputSystem(nullptr);
    EXPECT_EQ(XInputGetState(2, &state), kErrorDeviceNotConnected);
}

TEST_F(InputApiTest, RuntimeInputSystemWithoutWindowHasNoPads) {
    kiv::input::InputSystem system(false);
    SetInputSystem(&system);
    XInputState state;
    for (uint32_t port = 0; port < 4; ++port) {
        EXPECT_EQ(XInputGetState(port, &state), kErrorDeviceNotConnected);
    }
}

}  // namespace
}  // namespace xapi
