// The three operations every allocator object of the game answers: the
// Allocator, the game-heap adapter, and anything a pool or sub-heap may take
// as its backing store.
#pragma once

#include <cstdint>

#include "game/engine/memory/memory_tag.h"

namespace game {

class AllocationInterface {
public:
    // size 0 and failures give null.
    virtual void* Alloc(uint32_t size, MemoryTag tag) = 0;
    // Null block allocates; size 0 frees and gives null; on failure gives null
    // and the old block stays valid.
    virtual void* Realloc(void* block, uint32_t size, MemoryTag tag) = 0;
    // Null is ignored.
    virtual void Free(void* block) = 0;

protected:
    ~AllocationInterface() = default;
};

}  // namespace game
