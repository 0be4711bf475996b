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
}

bool CreateSingletons() {
    bool ok = CreateGameHeap();
    if (ok) ok = SetEngineRunning();
    if (ok) ok = DebugLog::Create();
    if (ok) ok = Allocator::Create();
    if (ok) ok = FileSystem::Create();
    if (ok) ok = ScriptHost::Create();
    if (ok) ok = DebugTrees::Create();
    if (ok) ok = CreateGameModule();
    if (ok) ok = CreateGameCounters();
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

}  // namespace game
