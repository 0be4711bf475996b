// Each step of CreateSingletons and of GameApp::Init failed in turn: the
// steps before it made their objects, the ones after never ran, and the
// destroy (or Shutdown) takes exactly what exists, twice over.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/app/game_app.h"
#include "game/app/singletons.h"
#include "game/app/startup_settings.h"
#include "game/audio/sound_system_placeholder.h"
#include "game/engine/debug/debug_log.h"
#include "game/engine/debug/debug_trees.h"
#include "game/engine/input/input_manager.h"
#include "game/engine/memory/allocator.h"
#include "game/engine/memory/game_heap.h"
#include "game/engine/memory/game_heap_state.h"
#include "game/engine/memory/strided_array.h"
#include "game/engine/memory/sub_heap.h"
#include "game/engine/script/script_host.h"
#include "game/engine/text/string_table.h"
#include "game/flow/achievement_tracker_placeholder.h"
#include "game/flow/debug_menu_placeholder.h"
#include "game/flow/game_data_group.h"
#include "game/flow/progress_data_placeholder.h"
#include "game/online/live_services_placeholder.h"
#include "game/render/renderer.h"
#include "game/ui/ui_manager_placeholder.h"
#include "tests/game/app/app_fixture.h"
#include "tests/support/sample_shaders.h"

namespace game {
namespace {

// The steps of each start-up as they are numbered to the hook.
constexpr uint32_t kSingletonSteps = 9;
constexpr uint32_t kAppInitSteps = 15;

StartupStage g_failing_stage = StartupStage::kSingletons;
uint32_t g_failing_step = 0;

bool FailOneStep(StartupStage stage, uint32_t step) {
    return stage == g_failing_stage && step == g_failing_step;
}

// Whether each engine singleton exists, in the order CreateSingletons makes them.
std::vector<bool> EngineSingletons() {
    return {GetGameHeapState().ready,     IsEngineRunning(),
            DebugLog::Get() != nullptr,   Allocator::Get() != nullptr,
            FileSystem::Get() != nullptr, ScriptHost::Get() != nullptr,
            DebugTrees::Get() != nullptr, GetGameData() != nullptr,
            SessionHoldCount() != nullptr};
}

// The application singletons Init makes, each of which Shutdown must take.
std::vector<bool> AppSingletons() {
    return {Renderer::Get() != nullptr,           SoundSystem::Get() != nullptr,
            InputManager::Get() != nullptr,       UiManager::Get() != nullptr,
            StringTable::Get() != nullptr,        LiveServices::Get() != nullptr,
            AchievementTracker::Get() != nullptr, ProgressData::Get() != nullptr,
            DebugMenu::Get() != nullptr};
}

// Game memory in use: used heap bytes, pool elements and snapshot region bytes.
uint64_t GameBytesInUse() {
    uint64_t total = 0;
    GetGameHeapState().heap->Walk(
        [](void*, uint32_t size, bool used, void* user) {
            if (used) *static_cast<uint64_t*>(user) += size;
        },
        &total);
    const Allocator& allocator = *Allocator::Get();
    for (uint32_t i = 0; i < kAllocatorPoolCount; ++i) {
        total += uint64_t{allocator.pool(i)->used()} * allocator.pool(i)->stride();
    }
    return total + allocator.region()->used();
}

class StartupFailureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test_support::WriteSampleShaders(game_.path()));
        xapi::SetGameFolder(game_.path());
        SetStartupStepHook(FailOneStep);
    }
    void TearDown() override {
        SetStartupStepHook(nullptr);
        DestroySingletons();
        xapi::SetGameFolder({});
    }
    test_support::TempFolder game_;
};

TEST_F(StartupFailureTest, CreateSingletonsFailingAtEachStepKeepsOnlyTheStepsBefore) {
    g_failing_stage = StartupStage::kSingletons;
    for (g_failing_step = 0; g_failing_step <= kSingletonSteps; ++g_failing_step) {
        SCOPED_TRACE(::testing::Message() << "failing step " << g_failing_step);
        const bool ok = CreateSingletons();
        EXPECT_EQ(ok, g_failing_step == kSingletonSteps);
        std::vector<bool> expected(kSingletonSteps, false);
        for (uint32_t step = 0; step < g_failing_step && step < kSingletonSteps; ++step) {
            expected[step] = true;
        }
        EXPECT_EQ(EngineSingletons(), expected);
        DestroySingletons();
        EXPECT_EQ(EngineSingletons(), std::vector<bool>(kSingletonSteps, false));
        DestroySingletons();
        EXPECT_EQ(EngineSingletons(), std::vector<bool>(kSingletonSteps, false));
    }
}

TEST_F(StartupFailureTest, InitFailingAtEachStepShutsDownToTheMemoryItStartedWith) {
    g_failing_stage = StartupStage::kAppInit;
    g_failing_step = kAppInitSteps;
    ASSERT_TRUE(CreateSingletons());
    StartupSettings settings;
    WriteStartupDefaults(settings);
    settings.startModeKind = kModeMenuController;
    {
        // Whatever the first start-up makes once and keeps is out of the count.
        GameApp warm_up;
        ASSERT_TRUE(warm_up.Init(settings));
        warm_up.Shutdown();
    }
    const uint64_t before = GameBytesInUse();
    const std::vector<bool> none(AppSingletons().size(), false);
    for (g_failing_step = 0; g_failing_step <= kAppInitSteps; ++g_failing_step) {
        SCOPED_TRACE(::testing::Message() << "failing step " << g_failing_step);
        GameApp app;
        EXPECT_EQ(app.Init(settings), g_failing_step == kAppInitSteps);
        EXPECT_EQ(app.initOk != 0, g_failing_step == kAppInitSteps);
        // The first step made is the renderer: it exists exactly when step 0 ran.
        EXPECT_EQ(Renderer::Get() != nullptr, g_failing_step > 0);
        app.Shutdown();
        EXPECT_EQ(AppSingletons(), none);
        EXPECT_EQ(app.currentMode, nullptr);
        EXPECT_EQ(app.frontLayout, nullptr);
        EXPECT_EQ(app.hintList, nullptr);
        EXPECT_EQ(GameBytesInUse(), before);
        app.Shutdown();
        EXPECT_EQ(GameBytesInUse(), before);
    }
}

}  // namespace
}  // namespace game
