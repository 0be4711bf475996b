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
    // An integer of [low, high], advancing the generator exactly once. The
    // span wraps in 32 bits: the full range gives low, a reversed range
    // gives low plus the raw draw.
    static int32_t Range(Random& generator, int32_t low, int32_t high);
};

}  // namespace game
