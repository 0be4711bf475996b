// GameApp::Update: one frame of the engine services, the mode switch, the
// pause decision and the fixed steps taken from the accumulated frame time.
#include <algorithm>

#include "game/app/app_constants.h"
#include "game/app/app_mode.h"
#include "game/app/game_app.h"
#include "game/audio/sound_system_placeholder.h"
#include "game/engine/files/file_system.h"
#include "game/engine/input/input_manager.h"
#include "game/engine/memory/allocator.h"
#include "game/flow/achievement_tracker_placeholder.h"
#include "game/flow/pause_state.h"
#include "game/flow/progress_data_placeholder.h"
#include "game/online/live_services_placeholder.h"
#include "game/online/net_game_placeholder.h"
#include "game/render/image_manager.h"
#include "game/render/renderer.h"
#include "game/render/sprite_library.h"
#include "game/ui/ui_manager_placeholder.h"

namespace game {

int32_t GameApp::Update(float t) {
    if (useFixedFrameTime) {
        useFixedFrameTime = 0;
        t = kFixedFrameTime;
    }
    // Steps per frame would otherwise grow without bound after a stall; a
    // negative or NaN reading counts as no time.
    if (!(t > 0.0f)) t = 0.0f;
    t = std::min(t, kMaxFrameTime);
    if (Allocator* allocator = Allocator::Get()) allocator->Update();
    if (FileSystem* files = FileSystem::Get()) files->Update(t);

    int32_t result = kUpdateContinue;
    if (initOk) {
        SwitchMode();
    }
    if (initOk && currentMode != nullptr) {
        Renderer* renderer = Renderer::Get();
        renderer->Update();
        UiManager::Get()->BeginFrame();
        result = pauseState->Update();

        const int32_t kind = currentMode->GetKind();
        const bool ui_allows =
            !systemUiShown || kind == kModeStartupScreen || kind == kModeMenuController;
        const bool wants_pause =
            !(ui_allows && !pauseState->paused && appState == kAppStateRunning);
        const bool paused = wants_pause && !sessionExists.load(std::memory_order_acquire);
        InputManager::Get()->directDispatchBlocked =
            (appState == kAppStateSuspended || appState == kAppStateSuspendedAlt ||
             pauseState->paused)
                ? 1
                : 0;

        SoundSystem::Get()->Update(t);

        if (!paused) {
            AchievementTracker::Get()->Update(t);
            LiveServices::Get()->Update(t);
            ProgressData::Get()->Update(t);
            renderer->AdvanceTime(t);
            while (currentMode != nullptr && stepAccumulator >= kStepLength) {
                RunFixedStep(kStepLength, t);
            }
            renderer->interpolationFraction = stepAccumulator * kFractionFactor;
            stepAccumulator += t;
        }
    }
    if (currentMode != nullptr && currentMode->ShouldEndLoop()) result = kUpdateEndLoop;
    if (currentMode != nullptr && currentMode->ShouldEndLoopAlt()) result = kUpdateEndLoopAlt;
    return result;
}

void GameApp::RunFixedStep(float h, float t) {
    Renderer* renderer = Renderer::Get();
    UiManager* ui = UiManager::Get();
    InputManager* input = InputManager::Get();
    // Every sprite, image and text field marks the start of the step first.
    renderer->spriteLibrary->BeginStepAll();
    renderer->imageManager->BeginStepAll();
    renderer->textFieldManager->BeginStepAll();
    ui->PreUpdate();

    SoundSystem::Get()->soundEnabled = 1;
    ui->Update(h);
    currentMode->Step(h);

    if (!pauseState->paused) {
        input->screenWidth = renderer->GetScaledRenderWidth();
        input->screenHeight = renderer->GetRenderHeight();
        input->Poll();
    }
    // Without an online session the step's records are the local ones.
    input->current = input->local;
    input->ProcessStep(h);
    input->CopyDirectionState();

    SessionStep(t);
    stepAccumulator -= h;
}

}  // namespace game
