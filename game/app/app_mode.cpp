#include "game/app/app_mode.h"

#include "game/app/app_constants.h"
#include "game/app/mode_kinds.h"
#include "game/engine/core/thread.h"
#include "game/online/net_game_placeholder.h"

namespace game {

std::atomic<AppMode*> backgroundBuildMode{nullptr};

namespace {
TestModeFactory g_test_mode_factory = nullptr;
}

AppMode::~AppMode() { CancelAndWaitForLoader(); }

void AppMode::CancelAndWaitForLoader() {
    if (!loaderRunning.load(std::memory_order_acquire)) return;
    RequestCancel();
    while (loaderRunning.load(std::memory_order_acquire)) Thread::Sleep(kBusyPollMs);
}

AppMode* CreateAppMode(GameApp* owner, int32_t kind) {
    switch (kind) {
        case kModeStartupScreen:
            return new (kMemoryTagGameObject) StartupScreen(owner);
        case kModeMenuController:
            return new (kMemoryTagGameObject) MenuController(owner);
        case kModeGameFlowController:
            return new (kMemoryTagGameObject) GameFlowController(owner);
        case kModePictureScreen:
            return new (kMemoryTagGameObject) PictureScreen(owner);
        case kModeLayerScreen:
            return new (kMemoryTagGameObject) LayerScreen(owner);
        default:
            return g_test_mode_factory != nullptr ? g_test_mode_factory(owner, kind) : nullptr;
    }
}

void SetTestModeFactory(TestModeFactory factory) { g_test_mode_factory = factory; }

bool WaitWhileBusy(AppMode* mode) {
    while (mode->busy.load(std::memory_order_acquire) &&
           !mode->cancelRequested.load(std::memory_order_acquire) &&
           !sessionExists.load(std::memory_order_acquire)) {
        Thread::Sleep(kBusyPollMs);
    }
    return !mode->cancelRequested.load(std::memory_order_acquire);
}

bool BackgroundBuildYield() { return WaitWhileBusy(backgroundBuildMode.load()); }

}  // namespace game
