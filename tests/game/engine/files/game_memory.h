// The game heap and the Allocator for the length of a test (or a fuzz run),
// and the bytes in use in the heap, for tests that check that memory comes back.
#pragma once

#include <cstdint>

#include "game/engine/memory/allocator.h"
#include "game/engine/memory/game_heap.h"
#include "game/engine/memory/game_heap_state.h"

namespace game {

class GameMemory {
public:
    GameMemory() { ready_ = CreateGameHeap() && Allocator::Create(); }
    ~GameMemory() {
        Allocator::Destroy();
        DestroyGameHeap();
    }
    GameMemory(const GameMemory&) = delete;
    GameMemory& operator=(const GameMemory&) = delete;

    bool ready() const { return ready_; }

    static uint64_t HeapBytesInUse() {
        uint64_t total = 0;
        GetGameHeapState().heap->Walk(
            [](void*, uint32_t size, bool used, void* user) {
                if (used) *static_cast<uint64_t*>(user) += size;
            },
            &total);
        return total;
    }

private:
    bool ready_ = false;
};

}  // namespace game
