#include "game/engine/data/document_arena.h"

#include <algorithm>

#include "game/engine/data/data_constants.h"
#include "game/engine/memory/game_allocator_adaptor.h"

namespace game {

DocumentArena::DocumentArena(uint32_t first_block)
    : buffer_(first_block, GameMemoryResource<kMemoryTagContainer>::Get()) {}

DocumentArena* DocumentArena::Create(uint32_t text_size) {
    const uint64_t wanted = uint64_t{text_size} * kArenaBytesPerTextByte;
    const uint32_t first_block =
        static_cast<uint32_t>(std::clamp<uint64_t>(wanted, kArenaMinimumBytes, kMaxBlockSize / 2));
    return new DocumentArena(first_block);
}

}  // namespace game
