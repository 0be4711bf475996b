#include "game/engine/core/random.h"

#include "game/engine/core/core_constants.h"

namespace game {

uint32_t Random::Next() {
    seed = seed * kRandomMultiplier + kRandomIncrement;
    return seed & kRandomResultMask;
}

int32_t Random::Range(Random& generator, int32_t low, int32_t high) {
    uint32_t span = static_cast<uint32_t>(high) - static_cast<uint32_t>(low) + 1u;
    if (span == 0) span = 1;
    const uint32_t value = generator.Next();
    return static_cast<int32_t>(static_cast<uint32_t>(low) + value % span);
}

}  // namespace game
