// GameApp::Init and Shutdown over the engine singletons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/audio/sound_system_placeholder.h"
#include "game/engine/files/file_system.h"
#include "game/engine/input/input_manager.h"
#include "game/engine/input/language.h"
#include "game/engine/text/string_table.h"
#include "game/flow/achievement_tracker_placeholder.h"
#include "game/flow/debug_menu_placeholder.h"
#include "game/flow/pause_state.h"
#include "game/flow/progress_data_placeholder.h"
#include "game/online/live_services_placeholder.h"
#include "game/render/renderer.h"
#include "game/ui/ui_manager_placeholder.h"
#include "tests/game/app/app_fixture.h"
#include "tools/game_archive/game_archive_writer.h"

namespace game {
namespace {

bool AnyApplicationSingleton() {
    return Renderer::Get() || SoundSystem::Get() || InputManager::Get() || UiManager::Get() ||
           StringTable::Get() || LiveServices::Get() || AchievementTracker::Get() ||
           ProgressData::Get() || DebugMenu::Get();
}

using GameAppTest = SingletonsFixture;

TEST_F(GameAppTest, InitMakesEverythingAndShutdownReleasesItOnce) {
    StartupSettings settings;
    WriteStartupDefaults(settings);
    settings.startModeKind = kModeGameFlowController;
    settings.inputOption = 0;
    settings.language = 3;
    GameApp app;
    ASSERT_TRUE(app.Init(settings));
    EXPECT_EQ(app.appState, 1);
    EXPECT_TRUE(Renderer::Get() && SoundSystem::Get() && InputManager::Get() && UiManager::Get() &&
                StringTable::Get() && LiveServices::Get() && AchievementTracker::Get() &&
                ProgressData::Get() && DebugMenu::Get());
    EXPECT_EQ(InputManager::Get()->connectionEventsEnabled, 0);
    ASSERT_EQ(InputManager::Get()->listeners.size(), 1u);
    EXPECT_EQ(InputManager::Get()->listeners[0], &app);
    ASSERT_NE(app.pauseState, nullptr);
    EXPECT_EQ(app.pauseState->language, 3);
    EXPECT_EQ(app.pauseState->loaded, 1);
    EXPECT_EQ(app.pendingMode, kModeGameFlowController);
    EXPECT_EQ(app.startModeKind, kModeGameFlowController);
    // Not the start-up screen: the front screen shows at once.
    EXPECT_FLOAT_EQ(app.frontLayout->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(app.pulseLayoutA->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(app.pulseLayoutB->alpha(), 0.0f);
    const size_t attached = UiManager::Get()->elements().size();
    EXPECT_GE(attached, 3u);

    app.Update(0.0f);  // builds the start mode
    ASSERT_NE(app.currentMode, nullptr);
    app.Shutdown();
    EXPECT_FALSE(AnyApplicationSingleton());
    EXPECT_EQ(app.currentMode, nullptr);
    EXPECT_EQ(app.pauseState, nullptr);
    EXPECT_EQ(app.resourceManifest, nullptr);
    EXPECT_EQ(app.frontLayout, nullptr);
    EXPECT_EQ(app.hintList, nullptr);
    app.Shutdown();
    EXPECT_FALSE(AnyApplicationSingleton());
}

// The demo's string files as the demo package holds them: Init reads the
// folder of the settings' language into the table.
TEST_F(GameAppTest, InitReadsTheStringFilesOfTheSettingsLanguage) {
    std::string archive;
    std::string error;
    ASSERT_TRUE(
        wobblecrest::tools::ArchiveFolderTree(WOBBLECREST_SAMPLES_DIR, "text", archive, error))
        << error;
    game_.Write(std::string("text") + wobblecrest::tools::kGameArchiveExtension, archive);
    FileSystem::Get()->ClearSources();
    FileSystem::Get()->MountPackages();
    StartupSettings settings;
    WriteStartupDefaults(settings);
    settings.language = kGameLanguageGerman;
    GameApp app;
    ASSERT_TRUE(app.Init(settings));
    std::wstring text;
    EXPECT_EQ(StringTable::Get()->GetWide(text, "menu.play"), L"Spielen");
}

TEST_F(GameAppTest, TheStartupScreenKeepsTheFrontScreenHidden) {
    StartupSettings settings;
    WriteStartupDefaults(settings);
    settings.startModeKind = kModeStartupScreen;
    GameApp app;
    ASSERT_TRUE(app.Init(settings));
    EXPECT_FLOAT_EQ(app.frontLayout->alpha(), 0.0f);
    EXPECT_EQ(app.hintLayout, nullptr);
    EXPECT_FALSE(app.hintsReady);
}

TEST_F(GameAppTest, WithoutAHintsDocumentTheFrontScreenHasNoHintArea) {
    StartupSettings settings;
    WriteStartupDefaults(settings);
    settings.startModeKind = kModeMenuController;
    GameApp app;
    ASSERT_TRUE(app.Init(settings));
    EXPECT_FALSE(app.hintsReady);
    // What the failed load made is gone again only at the next unload.
    app.UnloadFrontScreen();
    EXPECT_EQ(app.hintLayout, nullptr);
    EXPECT_EQ(app.hintList, nullptr);
}

// Game objects come from the snapshot region; with it full the first step
// fails and nothing after it is made, yet Shutdown runs clean.
TEST_F(GameAppTest, AFailedFirstStepMakesNothingAfterIt) {
    std::vector<void*> filler;
    for (uint32_t size : {4096u, 256u, 16u}) {
        while (void* block = GameAlloc(size, kMemoryTagGameObject)) filler.push_back(block);
    }
    StartupSettings settings;
    WriteStartupDefaults(settings);
    GameApp app;
    EXPECT_FALSE(app.Init(settings));
    EXPECT_EQ(app.initOk, 0);
    EXPECT_EQ(app.appState, 1);
    EXPECT_FALSE(AnyApplicationSingleton());
    EXPECT_EQ(app.pauseState, nullptr);
    for (void* block : filler) GameFree(block);
    app.Shutdown();
    EXPECT_FALSE(AnyApplicationSingleton());
    // Without a successful Init the update does nothing but the final queries.
    EXPECT_EQ(app.Update(1.0f), 5);
    EXPECT_EQ(app.currentMode, nullptr);
}

TEST(GameAppWithoutSingletonsTest, ShutdownOfAnUninitialisedAppDoesNothing) {
    GameApp app;
    EXPECT_EQ(app.useFixedFrameTime, 1);
    EXPECT_EQ(app.stepAccumulator, 0.0f);
    app.Shutdown();
    app.Shutdown();
    // Without initialisation the update does nothing but the final queries.
    EXPECT_EQ(app.Update(1.0f), 5);
}

}  // namespace
}  // namespace game
