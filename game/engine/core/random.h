// Random: the game's linear congruential generator, one 32-bit word of state.
// The world, the effects and the UI draw from instances of it; the sequence
// must match the game's, so the formula is fixed (core_constants.h).
#pragma once

#include <cstdint>

namespace game {

struct Random {
    uint32_t seed = 0;

    // 0 .. 2^31 - 1: the low 31 bits of the new seed.
    uint32_t Next();
};

}  // namespace game
