#include "game/engine/core/random.h"

#include <atomic>

#include "game/engine/core/core_constants.h"

namespace game {

uint32_t Random::Next() {
    seed = seed * kRandomMultiplier + kRandomIncrement;
    return seed & kRandomResultMask;
}

void FlushDataCacheRange(const void* /*start*/, uint32_t size) {
    if (size != 0) std::atomic_thread_fence(std::memory_order_release);
}

}  // namespace game
