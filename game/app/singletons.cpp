#include "game/app/singletons.h"

#include "game/engine/debug/debug_log.h"
#include "game/engine/debug/debug_trees.h"
#include "game/engine/files/file_system.h"
#include "game/engine/memory/allocator.h"
#include "game/engine/memory/game_alloc.h"
#include "game/engine/memory/game_heap_state.h"
#include "game/engine/script/script_host.h"
#include "game/flow/game_data_group.h"
#include "game/flow/screen_counts_placeholder.h"

namespace game {
namespace {
int32_t* g_session_hold_count = nullptr;
StartupStepHook g_startup_step_hook = nullptr;
}  // namespace

bool CreateSingletons() {
    uint32_t step = 0;
    const auto next = [&step] { return !StartupStepFails(StartupStage::kSingletons, step++); };
    bool ok = next() && CreateGameHeap();
    if (ok) ok = next() && SetEngineRunning();
    if (ok) ok = next() && DebugLog::Create();
    if (ok) ok = next() && Allocator::Create();
    if (ok) ok = next() && FileSystem::Create();
    if (ok) ok = next() && ScriptHost::Create();
    if (ok) ok = next() && DebugTrees::Create();
    if (ok) ok = next() && CreateGameModule();
    if (ok) ok = next() && CreateGameCounters();
    return ok;
}

void DestroySingletons() {
    DestroyGameCounters();
    DestroyGameModule();
    DebugTrees::Destroy();
    ScriptHost::Destroy();
    FileSystem::Destroy();
    Allocator::Destroy();
    DebugLog::Destroy();
    ClearEngineRunning();
    DestroyGameHeap();
}

bool CreateGameModule() { return CreateGameData(); }

void DestroyGameModule() { DestroyGameData(); }

bool CreateGameCounters() {
    g_session_hold_count = static_cast<int32_t*>(GameAlloc(sizeof(int32_t), kMemoryTagGameObject));
    if (g_session_hold_count == nullptr) return false;
    *g_session_hold_count = 0;
    return CreateOpenPanelCount() && CreateOpenPopupCount();
}

void DestroyGameCounters() {
    DestroyOpenPopupCount();
    DestroyOpenPanelCount();
    if (g_session_hold_count != nullptr) GameFree(g_session_hold_count);
    g_session_hold_count = nullptr;
}

int32_t* SessionHoldCount() { return g_session_hold_count; }

void SetStartupStepHook(StartupStepHook hook) { g_startup_step_hook = hook; }

bool StartupStepFails(StartupStage stage, uint32_t step) {
    return g_startup_step_hook != nullptr && g_startup_step_hook(stage, step);
}

}  // namespace game
