#include "game/world/menu_input.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "game/engine/input/input_constants.h"
#include "tests/game/engine/files/game_memory.h"

namespace game {

namespace {

// Slot 1 is user 7 at session position 2; slot 3 answers a position no
// record has; the other slots have no user.
constexpr uint32_t kSlot = 1;
constexpr uint32_t kUser = 7;
constexpr uint32_t kPosition = 2;

class FakeSlots final : public SessionSlotMap {
public:
    int32_t SlotToUser(uint32_t slot) const override {
        if (slot == kSlot) return kUser;
        return slot == 3 ? 5 : -1;
    }
    int32_t SlotToIndex(uint32_t slot) const override {
        if (slot == kSlot) return kPosition;
        return slot == 3 ? 9 : -1;
    }
};

class LoggingListener : public MenuListener {
public:
    bool HandleInput(const InputEvent& event) override {
        events.push_back(event);
        return true;
    }
    std::vector<InputEvent> events;
};

struct Pad {
    uint32_t buttons = 0;
    float angle = 0.0f;
    float magnitude = 0.0f;
};

constexpr uint32_t Bit(uint32_t index) { return PadButtonBit(index); }
constexpr float kQuarter = static_cast<float>(std::numbers::pi / 2.0) * kPadAngleUnitsPerRadian;
constexpr float kPushed = kPadDirectionThreshold + 0.25f;

InputEvent Down(uint32_t bit) { return {kInputEventButtonDown, bit, kUser}; }
InputEvent Up(uint32_t bit) { return {kInputEventButtonUp, bit, kUser}; }
InputEvent Nav(uint32_t type) { return {type, 0, kUser}; }
const InputEvent kEnded{kInputEventDirectionEnded, 0, kPosition};

struct Step {
    Pad pad;
    std::vector<InputEvent> expected;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

class MenuInputTest : public ::testing::Test {
protected:
    std::vector<InputEvent> Run(const Pad& pad) {
        input_.current[kPosition].buttons = pad.buttons;
        input_.current[kPosition].leftAngle = pad.angle;
        input_.current[kPosition].leftMagnitude = pad.magnitude;
        listener_.events.clear();
        MenuInput::Update(listener_, &input_, slots_);
        return listener_.events;
    }

    GameMemory memory_;
    InputManager input_;
    FakeSlots slots_;
    LoggingListener listener_;
};

TEST_F(MenuInputTest, TurnsPadChangesIntoEvents) {
    const uint32_t up = Bit(kPadButtonDpadUp);
    const uint32_t right = Bit(kPadButtonDpadRight);
    const Case cases[] = {
        {"d-pad up: the direction right after bit 0",
         {{{up}, {Nav(kInputEventUp), Down(kPadButtonDpadUp)}}, {{up}, {}}}},
        {"d-pad right", {{{right}, {Nav(kInputEventRight), Down(kPadButtonDpadRight)}}}},
        {"bit 0 comes before the direction",
         {{{Bit(0) | up}, {Down(0), Nav(kInputEventUp), Down(kPadButtonDpadUp)}}}},
        {"two directions in one step: only the first, the second stays silent; letting go of the "
         "first ends",
         {{{up | right}, {Nav(kInputEventUp), Down(kPadButtonDpadUp), Down(kPadButtonDpadRight)}},
          {{right}, {kEnded, Up(kPadButtonDpadUp)}}}},
        {"releasing all: one end naming the position",
         {{{up}, {Nav(kInputEventUp), Down(kPadButtonDpadUp)}},
          {{0}, {kEnded, Up(kPadButtonDpadUp)}}}},
        {"bits 15 and above make no event", {{{0xFFFF8000u}, {}}, {{0}, {}}}},
        {"stick up, then straight to right: no end between",
         {{{0, 0.0f, kPushed}, {Nav(kInputEventUp)}},
          {{0, kQuarter, kPushed}, {Nav(kInputEventRight)}},
          {{0, 2.0f * kQuarter, kPushed}, {Nav(kInputEventDown)}},
          {{0, -kQuarter, kPushed}, {Nav(kInputEventLeft)}},
          {{0, -kQuarter, 0.0f}, {kEnded}}}},
        {"a magnitude of exactly the threshold is not pushed",
         {{{0, 0.0f, kPadDirectionThreshold}, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listener_ = LoggingListener();
        for (const Step& step : c.steps) EXPECT_EQ(Run(step.pad), step.expected);
    }
}

TEST_F(MenuInputTest, HeldWordKeepsEveryBit) {
    Run({0xFFFF8000u | Bit(1)});
    EXPECT_EQ(listener_.heldButtons[kPosition], 0xFFFF8000u | Bit(1));
}

TEST_F(MenuInputTest, SyncPadsSuppressesPressesNotReleases) {
    input_.current[kPosition].buttons = Bit(kPadButtonA) | Bit(kPadButtonDpadUp);
    MenuInput::SyncPads(listener_, &input_, slots_);
    EXPECT_EQ(listener_.heldButtons[kPosition], Bit(kPadButtonA) | Bit(kPadButtonDpadUp));
    // The d-pad is a direction, not a button: its direction byte is still clear.
    EXPECT_EQ(Run({Bit(kPadButtonA) | Bit(kPadButtonDpadUp)}), std::vector{Nav(kInputEventUp)});
    EXPECT_EQ(Run({0}), (std::vector{kEnded, Up(kPadButtonA), Up(kPadButtonDpadUp)}));
}

TEST_F(MenuInputTest, ResetMakesHeldButtonsNewButKeepsDirections) {
    Run({Bit(kPadButtonB) | Bit(kPadButtonDpadUp) | Bit(kPadButtonBack)});
    EXPECT_TRUE(MenuInput::Reset(listener_));
    EXPECT_EQ(Run({Bit(kPadButtonB) | Bit(kPadButtonDpadUp) | Bit(kPadButtonBack)}),
              (std::vector{Down(kPadButtonB), Down(kPadButtonDpadUp), Down(kPadButtonBack)}));
}

// The held word is read afresh per bit: a handler's Reset counts for the
// bits after it.
TEST_F(MenuInputTest, ResetFromAHandlerCountsForLaterBits) {
    class ResettingListener : public LoggingListener {
    public:
        bool HandleInput(const InputEvent& event) override {
            if (event.type == kInputEventButtonDown && event.value == kPadButtonA) {
                MenuInput::Reset(*this);
            }
            return LoggingListener::HandleInput(event);
        }
    } listener;
    input_.current[kPosition].buttons = Bit(kPadButtonX);
    MenuInput::Update(listener, &input_, slots_);
    input_.current[kPosition].buttons = Bit(kPadButtonA) | Bit(kPadButtonX);
    listener.events.clear();
    MenuInput::Update(listener, &input_, slots_);
    EXPECT_EQ(listener.events, (std::vector{Down(kPadButtonA), Down(kPadButtonX)}));
}

TEST_F(MenuInputTest, SlotsWithoutAUsableUserOrPositionAreLeftAlone) {
    for (auto& pad : input_.current) pad.buttons = Bit(kPadButtonA);
    LoggingListener offline;
    MenuInput::Update(offline, &input_);
    MenuInput::SyncPads(offline, &input_);
    EXPECT_TRUE(offline.events.empty());
    for (uint32_t held : offline.heldButtons) EXPECT_EQ(held, 0u);

    // Only slot 1 maps to a record; slot 3's position 9 does not exist.
    MenuInput::Update(listener_, &input_, slots_);
    EXPECT_EQ(listener_.events, std::vector{Down(kPadButtonA)});
    for (uint32_t position = 0; position < kMenuInputSlots; ++position) {
        EXPECT_EQ(listener_.heldButtons[position], position == kPosition ? Bit(kPadButtonA) : 0u);
    }

    LoggingListener without_manager;
    MenuInput::Update(without_manager, nullptr, slots_);
    EXPECT_TRUE(without_manager.events.empty());
}

}  // namespace

}  // namespace game
