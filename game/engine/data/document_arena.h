// DocumentArena: the memory of one parsed document. Its nodes, their names,
// lists and strings are carved from one growing run of container memory
// (tag 18) and nothing is freed piece by piece: the whole run goes back at
// once when the last node made in it is destroyed. Every node holds one
// reference on its arena, and a parse holds one while it runs.
#pragma once

#include <cstdint>
#include <memory_resource>

#include "game/engine/core/ref_counted.h"

namespace game {

class DocumentArena : public RefCounted {
public:
    // A new arena (one reference, the caller's) whose first block suits a
    // document of text_size bytes; null when it cannot be had.
    static DocumentArena* Create(uint32_t text_size);

    std::pmr::memory_resource* resource() { return &buffer_; }

private:
    explicit DocumentArena(uint32_t first_block);

    std::pmr::monotonic_buffer_resource buffer_;
};

}  // namespace game
