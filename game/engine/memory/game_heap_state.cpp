// The game heap's globals, creation and destruction, and its entry points.
#include "game/engine/memory/game_heap_state.h"

#include "game/engine/memory/game_heap.h"
#include "game/engine/memory/memory_constants.h"
#include "platform/xapi/memory/physical_memory.h"

namespace game {

namespace {

GameHeapState g_state;
bool g_engine_running = false;
GameHeapAdapter g_adapter;

}  // namespace

const GameHeapState& GetGameHeapState() { return g_state; }

bool CreateGameHeap() {
    g_state.physicalBytes = 0;
    g_state.reserved[0] = g_state.reserved[1] = 0;
    g_state.peakPhysicalBytes = 0;
    g_state.attributes = kGameHeapAttributes;
    g_state.block = xapi::XPhysicalAlloc(kGameHeapBytes, kPhysicalHighestAddress,
                                         kPhysicalAlignment, kPhysicalProtect);
    g_state.ready = g_state.block != nullptr;
    if (!g_state.ready) return false;
    g_state.physicalBytes += xapi::XPhysicalSize(g_state.block);
    g_state.peakPhysicalBytes = g_state.physicalBytes;
    // On failure the block stays; DestroyGameHeap returns it.
    g_state.heap = GameHeap::Create(g_state.block, kGameHeapBytes);
    g_state.ready = g_state.heap != nullptr;
    return g_state.ready;
}

void DestroyGameHeap() {
    g_state.heap = nullptr;  // its state lives inside the block
    if (g_state.block != nullptr) {
        g_state.physicalBytes -= xapi::XPhysicalSize(g_state.block);
        xapi::XPhysicalFree(g_state.block);
        g_state.block = nullptr;
    }
    g_state.ready = false;
}

// Without a heap (before CreateGameHeap or after DestroyGameHeap) nothing is
// served and nothing is freed, rather than touching a null heap.
void* GameHeapAlloc(uint32_t size) {
    return g_state.heap ? g_state.heap->AllocBlock(size) : nullptr;
}

void GameHeapFree(void* block) {
    if (g_state.heap) g_state.heap->FreeBlock(block);
}

void* GameHeapRealloc(void* block, uint32_t size) {
    return g_state.heap ? g_state.heap->ReallocBlock(block, size) : nullptr;
}

bool IsOutsideGameHeap(const void* address) {
    const auto at = reinterpret_cast<uintptr_t>(address);
    const auto start = reinterpret_cast<uintptr_t>(g_state.block);
    return at < start || at >= start + kGameHeapBytes;
}

uint32_t FallbackBlockSize(const void* block) {
    return IsOutsideGameHeap(block) ? xapi::XPhysicalSize(block) : GameHeap::BlockSize(block);
}

bool SetEngineRunning() {
    g_engine_running = true;
    return true;
}

void ClearEngineRunning() { g_engine_running = false; }

bool IsEngineRunning() { return g_engine_running; }

void* GameHeapAdapter::Alloc(uint32_t size, MemoryTag) { return GameHeapAlloc(size); }

void* GameHeapAdapter::Realloc(void* block, uint32_t size, MemoryTag) {
    return GameHeapRealloc(block, size);
}

void GameHeapAdapter::Free(void* block) { GameHeapFree(block); }

GameHeapAdapter& GetGameHeapAdapter() { return g_adapter; }

}  // namespace game
