#include "game/engine/core/random.h"

#include "game/engine/core/core_constants.h"

namespace game {

uint32_t Random::Next() {
    seed = seed * kRandomMultiplier + kRandomIncrement;
    return seed & kRandomResultMask;
}

}  // namespace game
