// FractalNoise1D: summed octaves of smoothed integer-lattice noise; the
// data-defined effects use it for wandering particle forces.
#pragma once

#include <cstdint>

namespace game {

class FractalNoise1D {
public:
    FractalNoise1D();

    void SetScaleAndFrequency(float scale, float frequency);
    // Sums octaves − 1 octaves (none when octaves ≤ 1), times the scale.
    float Evaluate(float x) const;

    // Lattice noise in [-1, 1] of i and its two neighbours; a pure function of i.
    static float SmoothedNoise(int32_t i);
    // Linear between the lattice values at x truncated and the next integer.
    static float InterpolatedNoise(float x);

    float persistence;
    int32_t octaves;
    float scale;
    float frequency;
};

}  // namespace game
