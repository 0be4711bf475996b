// A backing allocator over malloc that records what it handed out, and can be
// told to refuse.
#pragma once

#include <cstdlib>
#include <set>

#include "game/engine/memory/allocation_interface.h"

namespace game {

class RecordingOwner : public AllocationInterface {
public:
    ~RecordingOwner() {
        for (void* block : live_) std::free(block);
    }
    void* Alloc(uint32_t size, MemoryTag tag) override {
        last_tag = tag;
        last_size = size;
        if (refuse || size == 0) return nullptr;
        void* block = std::malloc(size);
        live_.insert(block);
        return block;
    }
    void* Realloc(void*, uint32_t, MemoryTag) override { return nullptr; }
    void Free(void* block) override {
        if (live_.erase(block) != 0) std::free(block);
    }
    size_t live() const { return live_.size(); }

    bool refuse = false;
    MemoryTag last_tag = 0;
    uint32_t last_size = 0;

private:
    std::set<void*> live_;
};

}  // namespace game
