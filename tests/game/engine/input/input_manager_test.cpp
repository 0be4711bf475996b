// The InputManager over fake controllers, driven the way the application
// drives it offline: poll, copy `local` into `current`, process the step, copy
// the direction bytes back.
#include "game/engine/input/input_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "game/engine/input/input_constants.h"
#include "platform/xapi/input/input_api_constants.h"
#include "tests/game/engine/files/game_memory.h"
#include "tests/game/engine/input/fake_pads.h"
#include "tests/game/engine/input/recording_listener.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr float kStepLength = 1.0f / 60.0f;
constexpr int16_t kStickBeyond = 20000;  // magnitude about 0.61, past the threshold
constexpr int16_t kStickShort = 10000;   // about 0.31, short of it

std::vector<InputEvent> Events(const std::vector<LoggedEvent>& log) {
    std::vector<InputEvent> events;
    for (const LoggedEvent& entry : log) events.push_back(entry.event);
    return events;
}

class InputManagerTest : public ::testing::Test {
protected:
    void SetUp() override { manager_.Reset(); }
    void TearDown() override { InputManager::SetSessionPadCount(0); }

    void Step() {
        manager_.Poll();
        manager_.current = manager_.local;
        manager_.ProcessStep(kStepLength);
        manager_.CopyDirectionState();
    }

    GameMemory memory_;  // first in, last out: the manager's lists live in it
    FakePads pads_;
    InputManager manager_;
    std::vector<LoggedEvent> log_;
};

// One port's controller state per step, and every event the steps give.
struct StepCase {
    const char* name;
    std::vector<kiv::input::PadState> steps;
    std::vector<InputEvent> expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class InputStepTest : public InputManagerTest, public ::testing::WithParamInterface<StepCase> {};

constexpr uint32_t kPort = 1;

TEST_P(InputStepTest, Events) {
    // The controller is there from the start.
    pads_[kPort] = GetParam().steps.front();
    manager_.Reset();
    RecordingListener listener(0, &log_);
    manager_.AddListener(&listener);
    for (const kiv::input::PadState& state : GetParam().steps) {
        pads_[kPort] = state;
        Step();
    }
    EXPECT_THAT(Events(log_), ElementsAreArray(GetParam().expected));
}

constexpr kiv::input::PadState Pad(uint16_t buttons, int16_t lx = 0, int16_t ly = 0) {
    return {.connected = true, .buttons = buttons, .thumb_lx = lx, .thumb_ly = ly};
}

INSTANTIATE_TEST_SUITE_P(
    Steps, InputStepTest,
    ::testing::Values(
        StepCase{"PressAndReleaseA",
                 {Pad(0), Pad(xapi::kXInputGamepadA), Pad(xapi::kXInputGamepadA), Pad(0)},
                 {{3, 1, kPort}, {4, 1, kPort}}},
        StepCase{"AAndBInOneStepInBitOrder",
                 {Pad(0), Pad(xapi::kXInputGamepadB | xapi::kXInputGamepadA)},
                 {{3, 1, kPort}, {3, 2, kPort}}},
        StepCase{"DpadDownHeldOneBeganThenOneEnded",
                 {Pad(0), Pad(xapi::kXInputGamepadDpadDown), Pad(xapi::kXInputGamepadDpadDown),
                  Pad(xapi::kXInputGamepadDpadDown), Pad(0)},
                 {{3, 6, kPort}, {35, 0, kPort}, {4, 6, kPort}, {38, 0, kPort}}},
        StepCase{"StickUpAndDpadUpOneEvent",
                 {Pad(0), Pad(xapi::kXInputGamepadDpadUp, 0, kStickBeyond)},
                 {{3, 5, kPort}, {34, 0, kPort}}},
        StepCase{"StickUpToRightOnlyRightBegins",
                 {Pad(0), Pad(0, 0, kStickBeyond), Pad(0, kStickBeyond, 0)},
                 {{34, 0, kPort}, {37, 0, kPort}}},
        StepCase{"StickDownLeftEachBegin",
                 {Pad(0), Pad(0, 0, -kStickBeyond), Pad(0, -kStickBeyond, 0), Pad(0)},
                 {{35, 0, kPort}, {36, 0, kPort}, {38, 0, kPort}}},
        StepCase{"StickShortOfThresholdNoDirection", {Pad(0), Pad(0, 0, kStickShort)}, {}},
        // A direction that begins while another stays held is reported.
        StepCase{"DpadUpHeldThenRightAdded",
                 {Pad(0), Pad(xapi::kXInputGamepadDpadUp),
                  Pad(xapi::kXInputGamepadDpadUp | xapi::kXInputGamepadDpadRight)},
                 {{3, 5, kPort}, {34, 0, kPort}, {3, 8, kPort}, {37, 0, kPort}}},
        // Present from the start: no connected event, and silent while idle.
        StepCase{"StartUpPadSilent", {Pad(0), Pad(0), Pad(0)}, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(InputManagerTest, StickUpToRightClearsTheUpByte) {
    pads_[0] = Pad(0, 0, kStickBeyond);
    Step();
    EXPECT_EQ(manager_.current[0].directionUp, 1);
    pads_[0] = Pad(0, kStickBeyond, 0);
    Step();
    EXPECT_EQ(manager_.current[0].directionUp, 0);
    EXPECT_EQ(manager_.current[0].directionRight, 1);
    EXPECT_EQ(manager_.local[0].directionRight, 1) << "copied back for the next step";
}

TEST_F(InputManagerTest, DisconnectedPadGivesNoButtonEvents) {
    RecordingListener listener(0, &log_);
    manager_.AddListener(&listener);
    PadRecord& record = manager_.current[2];
    record.buttons = PadButtonBit(kPadButtonA);
    record.previousButtons = PadButtonBit(kPadButtonB);
    manager_.ProcessStep(kStepLength);
    EXPECT_THAT(log_, IsEmpty());
    EXPECT_EQ(record.previousButtons, record.buttons);
}

TEST_F(InputManagerTest, LaterPlugAndUnplugEachGiveOneEvent) {
    pads_.Plug(0);
    pads_.Plug(2);
    manager_.Reset();
    RecordingListener listener(0, &log_);
    manager_.AddListener(&listener);
    Step();
    Step();
    EXPECT_THAT(log_, IsEmpty()) << "controllers present at start-up are not announced";

    pads_.Plug(1);
    Step();
    Step();
    pads_.Unplug(1);
    Step();
    Step();
    EXPECT_THAT(Events(log_), ElementsAre(InputEvent{27, 0, 1}, InputEvent{31, 0, 1}));
}

TEST_F(InputManagerTest, ConnectionEventsFollowTheStepsOtherEvents) {
    RecordingListener listener(0, &log_);
    manager_.AddListener(&listener);
    pads_[3] = Pad(xapi::kXInputGamepadA | xapi::kXInputGamepadDpadLeft);
    Step();
    EXPECT_THAT(Events(log_), ElementsAre(InputEvent{3, 1, 3}, InputEvent{3, 7, 3},
                                          InputEvent{36, 0, 3}, InputEvent{29, 0, 3}));
}

TEST_F(InputManagerTest, BlockedFrameStillReportsConnections) {
    RecordingListener listener(0, &log_);
    manager_.AddListener(&listener);
    manager_.directDispatchBlocked = 1;
    pads_[1] = Pad(xapi::kXInputGamepadA | xapi::kXInputGamepadDpadUp);
    Step();
    EXPECT_THAT(Events(log_), ElementsAre(InputEvent{27, 0, 1}));
    // The direction was stored although its event was dropped.
    EXPECT_EQ(manager_.current[1].directionUp, 1);

    manager_.Reset();
    EXPECT_EQ(manager_.directDispatchBlocked, 0);
}

TEST_F(InputManagerTest, ConnectionEventsCanBeSwitchedOff) {
    RecordingListener listener(0, &log_);
    manager_.AddListener(&listener);
    manager_.connectionEventsEnabled = 0;
    pads_.Plug(0);
    Step();
    pads_.Unplug(0);
    Step();
    EXPECT_THAT(log_, IsEmpty());
}

TEST_F(InputManagerTest, ConnectionOperationsIgnorePortsPastThree) {
    manager_.QueuePadConnected(4);
    manager_.QueuePadDisconnected(kNoPort);
    manager_.NotifyPadConnected(4);
    manager_.NotifyPadDisconnected(7);
    EXPECT_THAT(manager_.queue, IsEmpty());
    manager_.NotifyPadConnected(3);
    manager_.NotifyPadDisconnected(0);
    EXPECT_THAT(manager_.queue, ElementsAre(InputEvent{29, 0, 3}, InputEvent{30, 0, 0}));
}

TEST_F(InputManagerTest, ConsumingListenerStopsTheDispatch) {
    RecordingListener first(1, &log_);
    RecordingListener consumer(2, &log_, true);
    RecordingListener last(3, &log_);
    manager_.AddListener(&first);
    manager_.AddListener(&consumer);
    manager_.AddListener(&last);
    manager_.Dispatch({3, 1, 0}, false);
    EXPECT_THAT(log_, ElementsAre(LoggedEvent{1, {3, 1, 0}}, LoggedEvent{2, {3, 1, 0}}));
}

TEST_F(InputManagerTest, RegistrationKeepsOneEntryPerListener) {
    RecordingListener a(1, &log_);
    RecordingListener b(2, &log_);
    manager_.AddListener(&a);
    manager_.AddListener(&b);
    manager_.AddListener(&a);
    EXPECT_THAT(manager_.listeners, ElementsAre(&a, &b));
    EXPECT_TRUE(manager_.RemoveListener(&a));
    EXPECT_FALSE(manager_.RemoveListener(&a));
    EXPECT_THAT(manager_.listeners, ElementsAre(&b));
}

// Changes during a dispatch wait for its end; a listener removed during it is
// not called again, so its owner may destroy it at once.
TEST_F(InputManagerTest, ListenerChangesDuringDispatchTakeEffectAfterIt) {
    RecordingListener remover(1, &log_);
    auto* removed = new RecordingListener(2, &log_);
    RecordingListener added(3, &log_);
    manager_.AddListener(&remover);
    manager_.AddListener(removed);
    remover.set_action([&](const InputEvent&) {
        EXPECT_TRUE(manager_.RemoveListener(removed));
        EXPECT_FALSE(manager_.RemoveListener(removed));
        delete removed;
        removed = nullptr;
        manager_.AddListener(&added);
        manager_.AddListener(&added);
        remover.set_action(nullptr);
    });
    manager_.Dispatch({3, 1, 0}, false);
    EXPECT_THAT(log_, ElementsAre(LoggedEvent{1, {3, 1, 0}}));
    EXPECT_THAT(manager_.listeners, ElementsAre(&remover, &added));

    manager_.Dispatch({4, 1, 0}, false);
    EXPECT_THAT(log_, ElementsAre(LoggedEvent{1, {3, 1, 0}}, LoggedEvent{1, {4, 1, 0}},
                                  LoggedEvent{3, {4, 1, 0}}));
}

TEST_F(InputManagerTest, RemoveThenAddDuringDispatchMovesToTheEnd) {
    RecordingListener a(1, &log_);
    RecordingListener b(2, &log_);
    manager_.AddListener(&a);
    manager_.AddListener(&b);
    a.set_action([&](const InputEvent&) {
        manager_.RemoveListener(&a);
        manager_.AddListener(&a);
        a.set_action(nullptr);
    });
    manager_.Dispatch({3, 1, 0}, false);
    EXPECT_THAT(manager_.listeners, ElementsAre(&b, &a));
}

TEST_F(InputManagerTest, EventsQueuedDuringDeliveryAreDropped) {
    RecordingListener listener(0, &log_);
    listener.set_action([&](const InputEvent& event) {
        if (event.type == kInputEventPadConnected) manager_.QueuePadConnected(2);
    });
    manager_.AddListener(&listener);
    manager_.QueuePadConnected(0);
    manager_.ProcessStep(kStepLength);
    EXPECT_THAT(Events(log_), ElementsAre(InputEvent{26, 0, 0}));
    EXPECT_THAT(manager_.queue, IsEmpty());
}

TEST_F(InputManagerTest, LostPadsList) {
    manager_.IdListAdd(2);
    manager_.IdListAdd(2);
    manager_.IdListRemove(2);
    EXPECT_TRUE(manager_.IdListContains(2));
    manager_.IdListRemove(2);
    EXPECT_FALSE(manager_.IdListContains(2));
    manager_.IdListRemove(3);  // absent: nothing
    manager_.IdListAdd(kNoPort);
    EXPECT_FALSE(manager_.IdListContains(kNoPort));
    manager_.IdListAdd(1);
    manager_.IdListClear();
    EXPECT_THAT(manager_.lostPads, IsEmpty());
}

struct ButtonRuleCase {
    uint32_t port;
    bool session;
    uint8_t mask;
    uint32_t accept;
};

TEST(InputButtonRuleTest, SwapsOnlyInOnlinePlayPerPortBit) {
    const ButtonRuleCase cases[] = {
        {0, false, 0xFF, kPadButtonA},      {3, false, 0xFF, kPadButtonA},
        {1, true, 0x02, kPadButtonB},       {0, true, 0x02, kPadButtonA},
        {7, true, 0x80, kPadButtonB},       {8, true, 0xFF, kPadButtonA},
        {kNoPort, true, 0xFF, kPadButtonA},
    };
    for (const ButtonRuleCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "port " << c.port << " session " << c.session << " mask " << int{c.mask});
        EXPECT_EQ(AcceptButtonFor(c.port, c.session, c.mask), c.accept);
        EXPECT_EQ(CancelButtonFor(c.port, c.session, c.mask),
                  c.accept == kPadButtonA ? kPadButtonB : kPadButtonA);
    }
    GameMemory memory;
    InputManager manager;
    for (uint32_t port = 0; port < kPadCount; ++port) {
        EXPECT_EQ(manager.GetAcceptButton(port), kPadButtonA);
        EXPECT_EQ(manager.GetCancelButton(port), kPadButtonB);
    }
}

TEST_F(InputManagerTest, ResetMarksSessionPadsConnected) {
    pads_[3] = Pad(xapi::kXInputGamepadA, kStickBeyond, 0);
    InputManager::SetSessionPadCount(2);
    manager_.directDispatchBlocked = 1;
    manager_.Reset();
    for (uint32_t port : {0u, 1u}) {
        EXPECT_EQ(manager_.current[port].connected, 1);
        EXPECT_EQ(manager_.current[port].wasConnected, 0);
    }
    EXPECT_EQ(manager_.current[2].connected, 0);
    // A controller present now is connected but neutral.
    EXPECT_EQ(manager_.current[3].connected, 1);
    EXPECT_EQ(manager_.current[3].buttons, 0u);
    EXPECT_EQ(manager_.current[3].leftMagnitude, 0.0f);
    for (uint32_t port = 0; port < kPadCount; ++port) {
        EXPECT_EQ(manager_.local[port].connected, manager_.current[port].connected);
        EXPECT_EQ(manager_.online[port].connected, manager_.current[port].connected);
    }
}

TEST_F(InputManagerTest, SessionPadCountBeyondThePortsMarksAllFour) {
    InputManager::SetSessionPadCount(9);
    manager_.Reset();
    for (const PadRecord& record : manager_.current) EXPECT_EQ(record.connected, 1);
    manager_.ResetForSession(100);
    for (const PadRecord& record : manager_.current) EXPECT_EQ(record.wasConnected, 1);
}

TEST_F(InputManagerTest, ResetForSessionKeepsLocalConnections) {
    pads_.Plug(2);
    manager_.Poll();
    manager_.Poll();
    manager_.local[2].buttons = PadButtonBit(kPadButtonX);
    manager_.current[0].directionDown = 1;
    manager_.ResetForSession(3);
    for (uint32_t port = 0; port < kPadCount; ++port) {
        const uint8_t inSession = port < 3 ? 1 : 0;
        EXPECT_EQ(manager_.current[port].connected, inSession);
        EXPECT_EQ(manager_.current[port].wasConnected, inSession);
        EXPECT_EQ(manager_.current[port].directionDown, 0);
    }
    EXPECT_EQ(manager_.local[2].connected, 1);
    EXPECT_EQ(manager_.local[2].wasConnected, 1);
    EXPECT_EQ(manager_.local[2].buttons, 0u);
    EXPECT_EQ(manager_.local[1].connected, 0);

    // The count stays for later resets.
    manager_.Reset();
    EXPECT_EQ(manager_.current[1].connected, 1);
    EXPECT_EQ(manager_.current[2].connected, 1);
    EXPECT_EQ(manager_.current[3].connected, 0);
}

TEST_F(InputManagerTest, PollResetsThePointerPosition) {
    manager_.pointerPosition = {5.0f, 6.0f};
    Vec2 out{1.0f, 1.0f};
    manager_.GetStoredVec2(out, 3);
    EXPECT_EQ(out, (Vec2{5.0f, 6.0f}));
    manager_.Poll();
    manager_.GetStoredVec2(out, 0);
    EXPECT_EQ(out, (Vec2{kDefaultPointerX, kDefaultPointerY}));
}

TEST(InputManagerSingletonTest, CreateAndDestroy) {
    GameMemory memory;
    ASSERT_TRUE(memory.ready());
    FakePads pads;
    pads.Plug(0);
    EXPECT_EQ(InputManager::Get(), nullptr);
    ASSERT_TRUE(InputManager::Create());
    InputManager* manager = InputManager::Get();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->connectionEventsEnabled, 1);
    EXPECT_EQ(manager->activePad, 0u);
    EXPECT_EQ(manager->current[0].connected, 1);
    manager->IdListAdd(1);
    manager->QueuePadConnected(1);
    InputManager::Destroy();
    EXPECT_EQ(InputManager::Get(), nullptr);
    InputManager::Destroy();
    EXPECT_EQ(InputManager::Get(), nullptr);
}

TEST(InputManagerSingletonTest, CreatingAgainReplacesWithoutLeaking) {
    GameMemory memory;
    ASSERT_TRUE(memory.ready());
    const uint64_t before = GameMemory::HeapBytesInUse();
    ASSERT_TRUE(InputManager::Create());
    InputManager* first = InputManager::Get();
    first->IdListAdd(1);
    ASSERT_TRUE(InputManager::Create());
    EXPECT_TRUE(InputManager::Get()->lostPads.empty());
    InputManager::Destroy();
    EXPECT_EQ(GameMemory::HeapBytesInUse(), before);
}

}  // namespace
}  // namespace game
