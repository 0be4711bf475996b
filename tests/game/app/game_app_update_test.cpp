// GameApp::Update: the fixed step taken from the accumulator, the pause, the
// loop's end queries and the mode switch at the start of a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/app_constants.h"
#include "game/flow/pause_state.h"
#include "game/render/display_object.h"
#include "game/render/image_manager.h"
#include "game/render/renderer.h"
#include "game/render/sprite.h"
#include "game/render/sprite_library.h"
#include "tests/game/app/app_fixture.h"

namespace game {
namespace {

using GameAppUpdateTest = AppFixture;

TEST_F(GameAppUpdateTest, TheFirstFrameTakesTheFixedTimeAndRunsNoStep) {
    RecordingMode& mode = UseRecordingMode();
    ASSERT_TRUE(app_.useFixedFrameTime);
    EXPECT_EQ(app_.Update(0.2f), kUpdateContinue);
    EXPECT_EQ(mode.steps, 0);
    EXPECT_FLOAT_EQ(app_.stepAccumulator, kFixedFrameTime);
    EXPECT_FALSE(app_.useFixedFrameTime);
}

TEST_F(GameAppUpdateTest, StepsFollowTheAccumulator) {
    const int max_steps = static_cast<int>(kMaxFrameTime / kStepLength);
    const struct {
        const char* name;
        float accumulator;
        float frame;
        int steps;
        float accumulator_after;
    } cases[] = {
        {"exactly one step length runs one step", kStepLength, 0.0f, 1, 0.0f},
        {"less than a step runs none", kStepLength * 0.5f, 0.0f, 0, kStepLength * 0.5f},
        {"this frame's time waits for the next", 0.0f, kStepLength * 3, 0, kStepLength * 3},
        // A 10 s stall counts as the longest frame; the next frame runs a bounded number.
        {"a stall is capped", 0.0f, 10.0f, 0, kMaxFrameTime},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMode& mode = UseRecordingMode();
        app_.useFixedFrameTime = 0;
        app_.stepAccumulator = c.accumulator;
        EXPECT_EQ(app_.Update(c.frame), kUpdateContinue);
        EXPECT_EQ(mode.steps, c.steps);
        EXPECT_NEAR(app_.stepAccumulator, c.accumulator_after, 1e-5f);
    }
    RecordingMode& mode = UseRecordingMode();
    app_.stepAccumulator = 0.0f;
    app_.Update(10.0f);
    app_.Update(0.0f);
    EXPECT_GE(mode.steps, max_steps - 1);
    EXPECT_LE(mode.steps, max_steps + 1);
}

TEST_F(GameAppUpdateTest, APausedFrameKeepsTheAccumulatorAndTheFraction) {
    RecordingMode& mode = UseRecordingMode();
    app_.useFixedFrameTime = 0;
    app_.pauseState->paused = 1;
    app_.stepAccumulator = kStepLength * 2;
    Renderer::Get()->interpolationFraction = 0.25f;
    EXPECT_EQ(app_.Update(0.1f), kUpdateContinue);
    EXPECT_EQ(mode.steps, 0);
    EXPECT_FLOAT_EQ(app_.stepAccumulator, kStepLength * 2);
    EXPECT_FLOAT_EQ(Renderer::Get()->interpolationFraction, 0.25f);

    // The system UI pauses every mode but the start-up screen and the menus.
    app_.pauseState->paused = 0;
    app_.systemUiShown = 1;
    app_.Update(0.0f);
    EXPECT_EQ(mode.steps, 0);
    mode.kind = kModeMenuController;
    app_.Update(0.0f);
    EXPECT_EQ(mode.steps, 2);
}

TEST_F(GameAppUpdateTest, TheSecondEndQueryWins) {
    const struct {
        bool end;
        bool end_alt;
        int32_t result;
    } cases[] = {{false, false, kUpdateContinue},
                 {true, false, kUpdateEndLoop},
                 {false, true, kUpdateEndLoopAlt},
                 {true, true, kUpdateEndLoopAlt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.end << c.end_alt);
        RecordingMode& mode = UseRecordingMode();
        mode.endLoop = c.end;
        mode.endLoopAlt = c.end_alt;
        EXPECT_EQ(app_.Update(0.0f), c.result);
    }
}

TEST_F(GameAppUpdateTest, TheSwitchBuildsTheRequestedKindAfterTheOldModeIsGone) {
    bool destroyed = false;
    UseRecordingMode(&destroyed);
    app_.pendingMode = kModePictureScreen;
    app_.Update(0.0f);
    EXPECT_TRUE(destroyed);
    ASSERT_NE(app_.currentMode, nullptr);
    EXPECT_EQ(app_.currentMode->GetKind(), kModePictureScreen);
    EXPECT_EQ(app_.pendingMode, 0);

    // A kind the factory does not make stays pending, and the mode runs on.
    AppMode* running = app_.currentMode;
    app_.pendingMode = 6;
    app_.Update(0.0f);
    app_.Update(0.0f);
    EXPECT_EQ(app_.currentMode, running);
    EXPECT_EQ(app_.pendingMode, 6);
    EXPECT_FALSE(app_.SwitchMode());

    // No memory for the new mode (game objects come from the snapshot
    // region): the old mode runs on and the request waits.
    std::vector<void*> filler;
    for (uint32_t size : {4096u, 256u, 16u}) {
        while (void* block = GameAlloc(size, kMemoryTagGameObject)) filler.push_back(block);
    }
    app_.pendingMode = kModeLayerScreen;
    app_.Update(0.0f);
    EXPECT_EQ(app_.currentMode, running);
    EXPECT_EQ(app_.pendingMode, kModeLayerScreen);
    for (void* block : filler) GameFree(block);
    app_.Update(0.0f);
    ASSERT_NE(app_.currentMode, nullptr);
    EXPECT_EQ(app_.currentMode->GetKind(), kModeLayerScreen);
    EXPECT_EQ(app_.pendingMode, 0);
}

TEST_F(GameAppUpdateTest, TheStartModeIsBuiltByTheFirstUpdate) {
    EXPECT_EQ(app_.currentMode, nullptr);
    EXPECT_EQ(app_.pendingMode, kModeMenuController);
    app_.Update(0.0f);
    ASSERT_NE(app_.currentMode, nullptr);
    EXPECT_EQ(app_.currentMode->GetKind(), kModeMenuController);
}

// Objects listed with the renderer's managers that note their step hook.
std::vector<std::string> g_step_log;

class StepNotingSprite : public Sprite {
public:
    explicit StepNotingSprite(Renderer* r) : Sprite(r, r->spriteLibrary) {}
    void OnStepBegin() override { g_step_log.push_back("sprite"); }
};

class StepNotingObject : public DisplayObject {
public:
    StepNotingObject(Renderer* r, const char* name) : DisplayObject(r), name_(name) {}
    void OnStepBegin() override { g_step_log.push_back(name_); }

private:
    const char* name_;
};

class StepNotingMode : public RecordingMode {
public:
    using RecordingMode::RecordingMode;
    void Step(float h) override {
        g_step_log.push_back("mode");
        RecordingMode::Step(h);
    }
};

TEST_F(GameAppUpdateTest, EachStepStartsWithTheSpriteImageAndTextFieldWalks) {
    Renderer* r = Renderer::Get();
    app_.DestroyMode();
    app_.pendingMode = 0;
    app_.currentMode = new (kMemoryTagGameObject) StepNotingMode(&app_);
    StepNotingSprite sprite(r);
    StepNotingObject image(r, "image");
    StepNotingObject field(r, "text field");
    r->spriteLibrary->sprites->push_back(&sprite);
    r->imageManager->objects->push_back(&image);
    r->textFieldManager->objects->push_back(&field);
    g_step_log.clear();
    app_.useFixedFrameTime = 0;
    app_.stepAccumulator = kStepLength * 2;
    app_.Update(0.0f);
    r->imageManager->Remove(&image);
    r->textFieldManager->Remove(&field);
    const std::vector<std::string> once{"sprite", "image", "text field", "mode"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(g_step_log, twice);
}

// A kind past the game's own, made by the test factory: its Enter notes what
// the switch had done by then.
constexpr int32_t kWatchingModeKind = kModeLayerScreen + 2;

struct EnterRecord {
    int enters = 0;
    AppMode* currentAtEnter = nullptr;
    bool oldDestroyedAtEnter = false;
    const bool* oldDestroyed = nullptr;
};
EnterRecord g_enter_record;

class WatchingMode : public AppMode {
public:
    explicit WatchingMode(GameApp* owner) : AppMode(owner) {}
    int32_t GetKind() const override { return kWatchingModeKind; }
    void Enter() override {
        ++g_enter_record.enters;
        g_enter_record.currentAtEnter = owner->currentMode;
        g_enter_record.oldDestroyedAtEnter = *g_enter_record.oldDestroyed;
    }
};

AppMode* MakeWatchingMode(GameApp* owner, int32_t kind) {
    return kind == kWatchingModeKind ? new (kMemoryTagGameObject) WatchingMode(owner) : nullptr;
}

TEST_F(GameAppUpdateTest, TheNewModeEntersWithTheOldGoneAndNoCurrentMode) {
    bool destroyed = false;
    g_enter_record = EnterRecord{};
    g_enter_record.oldDestroyed = &destroyed;
    // Not null before, so a null seen at Enter is the switch's doing.
    g_enter_record.currentAtEnter = &UseRecordingMode(&destroyed);
    SetTestModeFactory(MakeWatchingMode);
    app_.pendingMode = kWatchingModeKind;
    app_.Update(0.0f);
    SetTestModeFactory(nullptr);
    EXPECT_EQ(g_enter_record.enters, 1);
    EXPECT_EQ(g_enter_record.currentAtEnter, nullptr);
    EXPECT_TRUE(g_enter_record.oldDestroyedAtEnter);
    ASSERT_NE(app_.currentMode, nullptr);
    EXPECT_EQ(app_.currentMode->GetKind(), kWatchingModeKind);
    EXPECT_EQ(app_.pendingMode, 0);
}

}  // namespace
}  // namespace game
