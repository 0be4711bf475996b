#include "game/engine/memory/game_alloc.h"

#include <cstring>

#include "game/engine/memory/allocator.h"
#include "game/engine/memory/game_heap_state.h"

namespace game {

void* GameNew(uint32_t size) { return GameAlloc(size, kMemoryTagDefault); }

void GameDelete(void* block) { GameFree(block); }

void* GameAlloc(uint32_t size, MemoryTag tag) {
    Allocator* allocator = Allocator::Get();
    return allocator ? allocator->Alloc(size, tag) : GameHeapAlloc(size);
}

void GameFree(void* block) {
    Allocator* allocator = Allocator::Get();
    if (allocator) {
        allocator->Free(block);
    } else {
        GameHeapFree(block);
    }
}

void* GameCalloc(uint32_t count, uint32_t size) {
    // The product is asked for in 32 bits; one that does not fit gets nothing
    // rather than a short block.
    const uint64_t bytes = uint64_t{count} * size;
    if (bytes > UINT32_MAX) return nullptr;
    void* block = GameAlloc(static_cast<uint32_t>(bytes), kMemoryTagDefault);
    if (block != nullptr) std::memset(block, 0, static_cast<size_t>(bytes));
    return block;
}

}  // namespace game
