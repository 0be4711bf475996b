#include "game/app/game_app.h"

#include "game/app/app_constants.h"
#include "game/app/app_mode.h"
#include "game/app/singletons.h"
#include "game/app/startup_settings.h"
#include "game/audio/sound_system_placeholder.h"
#include "game/engine/data/data_node.h"
#include "game/engine/data/data_node_ref.h"
#include "game/engine/data/data_tree_parser.h"
#include "game/engine/files/file_system.h"
#include "game/engine/input/input_manager.h"
#include "game/engine/memory/game_alloc.h"
#include "game/engine/text/string_table.h"
#include "game/flow/achievement_tracker_placeholder.h"
#include "game/flow/debug_menu_placeholder.h"
#include "game/flow/pause_state.h"
#include "game/flow/progress_data_placeholder.h"
#include "game/flow/resource_manifest.h"
#include "game/online/live_services_placeholder.h"
#include "game/render/renderer.h"
#include "game/ui/ui_manager_placeholder.h"

namespace game {
namespace {

// A layout loaded and attached to the UI root; null (and nothing attached)
// when it did not load.
UiElement* LoadAttachedLayout(const char* name) {
    UiManager* ui = UiManager::Get();
    UiElement* layout = UiElement::LoadLayout(ui, name);
    if (layout != nullptr && ui != nullptr) ui->AddElement(layout);
    return layout;
}

// Detaches the layout from the UI root, drops the caller's reference, clears the field.
void ReleaseLayout(UiElement*& layout) {
    if (layout == nullptr) return;
    if (UiManager* ui = UiManager::Get()) ui->RemoveElement(layout);
    layout->Release();
    layout = nullptr;
}

}  // namespace

GameApp::GameApp() : useFixedFrameTime(1) {}

GameApp::~GameApp() { Shutdown(); }

bool GameApp::Init(const StartupSettings& settings) {
    // Each step runs only while every earlier one succeeded; a test may fail it.
    uint32_t index = 0;
    const auto step = [this, &index] {
        if (initOk && StartupStepFails(StartupStage::kAppInit, index++)) initOk = 0;
        return initOk != 0;
    };
    initOk = 1;
    if (step()) initOk = Renderer::Create(settings) ? 1 : 0;
    if (step()) initOk = SoundSystem::Create(settings) ? 1 : 0;
    if (step()) {
        initOk = InputManager::Create() ? 1 : 0;
        if (InputManager* input = InputManager::Get()) {
            input->connectionEventsEnabled = settings.inputOption;
        }
    }
    if (step()) initOk = UiManager::Create() ? 1 : 0;
    if (step()) {
        resourceManifest = new (kMemoryTagGameObject) ResourceManifest();
        initOk = resourceManifest != nullptr && LoadResourceManifest(resourceManifest, 0) ? 1 : 0;
    }
    if (step()) {
        pauseState = new (kMemoryTagGameObject) PauseState();
        initOk = pauseState != nullptr && pauseState->Init(settings) ? 1 : 0;
    }
    if (step()) {
        initOk = StringTable::Create() ? 1 : 0;
        if (StringTable* table = StringTable::Get()) {
            table->LoadLanguage(settings.regionClass, settings.language);
        }
    }
    if (step()) initOk = LiveServices::Create(this) ? 1 : 0;
    if (step()) {
        initOk = AchievementTracker::Create(this) ? 1 : 0;
        if (initOk) initOk = AchievementTracker::Get()->AttachLiveServices() ? 1 : 0;
    }
    if (step()) initOk = ProgressData::Create(this) ? 1 : 0;
    if (step()) initOk = DebugMenu::Create(this) ? 1 : 0;
    if (step()) {
        frontLayout = LoadAttachedLayout(kFrontLayoutName);
        initOk = frontLayout != nullptr ? 1 : 0;
    }
    if (step()) {
        pulseLayoutA = LoadAttachedLayout(kPulseLayoutAName);
        initOk = pulseLayoutA != nullptr ? 1 : 0;
    }
    if (step()) {
        pulseLayoutB = LoadAttachedLayout(kPulseLayoutBName);
        initOk = pulseLayoutB != nullptr ? 1 : 0;
    }
    if (step()) {
        pulseLayoutA->SetAlpha(0.0f);
        pulseLayoutB->SetAlpha(0.0f);
        frontLayout->SetAlpha(0.0f);
        startModeKind = settings.startModeKind;
        pendingMode = settings.startModeKind;
        // The start-up screen loads the front screen itself, later.
        if (startModeKind != kModeStartupScreen) {
            frontLayout->SetAlpha(1.0f);
            initOk = LoadResourceManifest(resourceManifest, 1) ? 1 : 0;
            LoadFrontScreen();
            if (hintsReady) {
                hintLayout->SetAlpha(1.0f);
                hintFrameLayout->SetAlpha(1.0f);
            }
        }
    }
    if (initOk) InputManager::Get()->AddListener(this);
    appState = kAppStateRunning;
    return initOk != 0;
}

void GameApp::Shutdown() {
    if (FileSystem* files = FileSystem::Get()) {
        files->SetSaveCallbacks(nullptr, nullptr, nullptr, nullptr);
    }
    if (InputManager* input = InputManager::Get()) input->RemoveListener(this);
    DestroyMode();
    UnloadFrontScreen();
    ReleaseLayout(pulseLayoutB);
    ReleaseLayout(frontLayout);
    ReleaseLayout(pulseLayoutA);
    delete pauseState;
    pauseState = nullptr;
    ProgressData::Destroy();
    AchievementTracker::Destroy();
    LiveServices::Destroy();
    DebugMenu::Destroy();
    StringTable::Destroy();
    delete resourceManifest;
    resourceManifest = nullptr;
    UiManager::Destroy();
    InputManager::Destroy();
    SoundSystem::Destroy();
    DestroyRenderer();
    GameString().swap(text);
}

bool GameApp::LoadFrontScreen() {
    UnloadFrontScreen();
    hintLayout = LoadAttachedLayout(kHintLayoutName);
    hintsReady = hintLayout != nullptr ? 1 : 0;
    if (hintsReady) hintsReady = LoadHintList() ? 1 : 0;
    if (hintsReady) {
        for (UiElement* hint : *hintList) hint->SetAlpha(0.0f);
        hintFrameLayout->SetAlpha(0.0f);
        hintLayout->SetAlpha(0.0f);
        ProgressData* progress = ProgressData::Get();
        hintsReady = progress != nullptr && progress->MarkFrontScreenReady() ? 1 : 0;
    }
    return hintsReady != 0;
}

bool GameApp::LoadHintList() {
    hintList = GameNewObject<HintList>(kMemoryTagGameObject);
    if (hintList == nullptr) return false;
    DataNodeRef document;
    if (!LoadDataTree(document, kHintsDocumentName, -1) || !document) return false;
    hintFrameLayout = LoadAttachedLayout(document->GetString(kHintsFrameKey, ""));
    if (hintFrameLayout == nullptr) return false;
    const DataNodeRef hints = document.GetChild(kHintsListKey);
    bool ok = true;
    if (hints) {
        for (uint32_t index = 0; ok && index < hints->child_count(); ++index) {
            const DataNode* hint = hints->ChildAt(index);
            UiElement* layout =
                LoadAttachedLayout(hint != nullptr ? hint->GetString(kHintsLayoutKey, "") : "");
            if (layout != nullptr) {
                hintList->push_back(layout);
            } else {
                ok = false;
            }
        }
    }
    return ok;
}

void GameApp::UnloadFrontScreen() {
    if (hintList != nullptr) {
        for (UiElement* hint : *hintList) ReleaseLayout(hint);
        GameDeleteObject(hintList);
        hintList = nullptr;
    }
    ReleaseLayout(hintFrameLayout);
    ReleaseLayout(hintLayout);
    hintsReady = 0;
}

bool GameApp::SwitchMode() {
    const int32_t kind = pendingMode;
    if (kind == 0) return false;
    AppMode* mode = CreateAppMode(this, kind);
    if (mode == nullptr) return false;
    DestroyMode();
    mode->Enter();
    currentMode = mode;
    pendingMode = 0;
    return true;
}

void GameApp::DestroyMode() {
    if (currentMode == nullptr) return;
    delete currentMode;
    currentMode = nullptr;
}

}  // namespace game
