// PollPad over a fake controller: stick bearings and magnitudes, the button
// table, triggers, and what a port without a controller keeps.
#include "game/engine/input/pad_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "game/engine/input/input_constants.h"
#include "platform/xapi/input/input_api_constants.h"
#include "tests/game/engine/input/fake_pads.h"

namespace game {
namespace {

constexpr float kAngleTolerance = 1e-5f;

struct StickCase {
    const char* name;
    int16_t x;
    int16_t y;
    float angle;
    float magnitude;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const StickCase& c, std::ostream* os) { *os << c.name; }

class PadStickTest : public ::testing::TestWithParam<StickCase> {};

TEST_P(PadStickTest, BearingFromUpClockwise) {
    const StickCase& c = GetParam();
    FakePads pads;
    pads[2] = {
        .connected = true, .thumb_lx = c.x, .thumb_ly = c.y, .thumb_rx = c.x, .thumb_ry = c.y};
    PadRecord record;
    PollPad(record, 2);
    // Up may come out a hair above 0 or a hair below a full turn.
    const float left = std::fmod(record.leftAngle + kAngleTolerance, kPadFullTurn);
    EXPECT_NEAR(left, c.angle + kAngleTolerance, kAngleTolerance);
    EXPECT_GE(record.leftAngle, 0.0f);
    EXPECT_LT(record.leftAngle, kPadFullTurn);
    EXPECT_FLOAT_EQ(record.leftMagnitude, c.magnitude);
    EXPECT_FLOAT_EQ(record.rightAngle, record.leftAngle);
    EXPECT_FLOAT_EQ(record.rightMagnitude, record.leftMagnitude);
}

constexpr float kFull = 32767.0f * kPadStickScale;

INSTANTIATE_TEST_SUITE_P(Sticks, PadStickTest,
                         ::testing::Values(StickCase{"Centred", 0, 0, 0.0f, 0.0f},
                                           StickCase{"Up", 0, 32767, 0.0f, kFull},
                                           StickCase{"Right", 32767, 0, kPadFullTurn / 4, kFull},
                                           StickCase{"Down", 0, -32767, kPadFullTurn / 2, kFull},
                                           StickCase{"Left", -32767, 0, kPadFullTurn * 3 / 4,
                                                     kFull},
                                           // Not clamped: a diagonal is longer than a single axis.
                                           StickCase{"UpRight", 32767, 32767, kPadFullTurn / 8,
                                                     std::sqrt(2.0f) * kFull}),
                         [](const auto& info) { return info.param.name; });

struct ButtonCase {
    const char* name;
    uint16_t platformButtons;
    uint8_t leftTrigger;
    uint8_t rightTrigger;
    uint32_t expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class PadButtonTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(PadButtonTest, MapsToPadBits) {
    const ButtonCase& c = GetParam();
    FakePads pads;
    pads[0] = {.connected = true,
               .buttons = c.platformButtons,
               .left_trigger = c.leftTrigger,
               .right_trigger = c.rightTrigger};
    PadRecord record;
    PollPad(record, 0);
    EXPECT_EQ(record.buttons, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PadButtonTest,
    ::testing::Values(
        ButtonCase{"AAndB", xapi::kXInputGamepadA | xapi::kXInputGamepadB, 0, 0, 0x2 | 0x4},
        ButtonCase{"StickClicksIgnored",
                   xapi::kXInputGamepadLeftThumb | xapi::kXInputGamepadRightThumb, 0, 0, 0},
        ButtonCase{"Trigger127Pressed", 0, 127, 127, 0x1000 | 0x2000},
        ButtonCase{"Trigger126NotPressed", 0, 126, 126, 0},
        ButtonCase{"Every", 0xFFFF, 255, 255, 0x7FFE},
        ButtonCase{"DpadStartBack",
                   xapi::kXInputGamepadDpadUp | xapi::kXInputGamepadDpadDown |
                       xapi::kXInputGamepadDpadLeft | xapi::kXInputGamepadDpadRight |
                       xapi::kXInputGamepadStart | xapi::kXInputGamepadBack,
                   0, 0, 0x20 | 0x40 | 0x80 | 0x100 | 0x200 | 0x4000},
        ButtonCase{"Shoulders",
                   xapi::kXInputGamepadRightShoulder | xapi::kXInputGamepadLeftShoulder, 0, 0,
                   0x400 | 0x800}),
    [](const auto& info) { return info.param.name; });

TEST(PollPadTest, MissingControllerKeepsItsLastReading) {
    FakePads pads;
    pads[1] = {.connected = true, .buttons = xapi::kXInputGamepadA, .thumb_lx = 32767};
    PadRecord record;
    record.directionLeft = 1;
    PollPad(record, 1);
    ASSERT_EQ(record.connected, 1);
    EXPECT_EQ(record.wasConnected, 0);

    pads.Unplug(1);
    PollPad(record, 1);
    EXPECT_EQ(record.connected, 0);
    EXPECT_EQ(record.wasConnected, 1);
    EXPECT_EQ(record.buttons, PadButtonBit(kPadButtonA));
    EXPECT_EQ(record.previousButtons, 0u);
    EXPECT_FLOAT_EQ(record.leftMagnitude, kFull);
    EXPECT_EQ(record.directionLeft, 1) << "polling never touches the direction bytes";

    PollPad(record, 1);
    EXPECT_EQ(record.wasConnected, 0);

    // Back again: the stale buttons become the previous ones.
    pads[1] = {.connected = true, .buttons = xapi::kXInputGamepadB};
    PollPad(record, 1);
    EXPECT_EQ(record.connected, 1);
    EXPECT_EQ(record.previousButtons, PadButtonBit(kPadButtonA));
    EXPECT_EQ(record.buttons, PadButtonBit(kPadButtonB));
}

TEST(PollPadTest, NoSourceMeansNoController) {
    PadRecord record;
    record.connected = 1;
    PollPad(record, 0);
    EXPECT_EQ(record.connected, 0);
    EXPECT_EQ(record.wasConnected, 1);
}

}  // namespace
}  // namespace game
