#include "game/engine/core/data_cache.h"

#include <atomic>

namespace game {

void FlushDataCacheRange(const void* /*start*/, uint32_t size) {
    if (size != 0) std::atomic_thread_fence(std::memory_order_release);
}

}  // namespace game
