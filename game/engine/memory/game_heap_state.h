// The game heap: one 40 MiB block of physical memory with a GameHeap inside,
// created first and destroyed last in the engine's life. It serves game code
// before the Allocator exists and after it is gone, backs the Allocator's own
// objects, pools and region, and is its fall-back for tags of kind 0. The
// entry points do not check that the heap exists: they are only called
// between CreateGameHeap and DestroyGameHeap.
#pragma once

#include <cstdint>

#include "game/engine/memory/allocation_interface.h"

namespace game {

class GameHeap;

struct GameHeapState {
    bool ready = false;
    uint32_t physicalBytes = 0;
    uint32_t peakPhysicalBytes = 0;
    uint32_t attributes = 0;
    uint32_t reserved[2] = {0, 0};
    void* block = nullptr;
    GameHeap* heap = nullptr;
};

const GameHeapState& GetGameHeapState();

bool CreateGameHeap();
void DestroyGameHeap();

void* GameHeapAlloc(uint32_t size);
void GameHeapFree(void* block);
void* GameHeapRealloc(void* block, uint32_t size);

// True when the address lies outside [block, block + kGameHeapBytes).
bool IsOutsideGameHeap(const void* address);
// The heap's recorded size inside the heap block, XPhysicalSize outside it.
uint32_t FallbackBlockSize(const void* block);

// The engine-running flag, set next to the heap at start-up.
bool SetEngineRunning();
void ClearEngineRunning();
bool IsEngineRunning();

// The allocation interface over the game heap, for pools and regions that
// must draw on it without the Allocator. The tag is ignored.
class GameHeapAdapter final : public AllocationInterface {
public:
    void* Alloc(uint32_t size, MemoryTag tag) override;
    void* Realloc(void* block, uint32_t size, MemoryTag tag) override;
    void Free(void* block) override;
};

GameHeapAdapter& GetGameHeapAdapter();

}  // namespace game
