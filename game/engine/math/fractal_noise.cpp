#include "game/engine/math/fractal_noise.h"

#include <cmath>
#include <limits>

#include "game/engine/math/math_constants.h"

namespace game {

namespace {

// The hash runs in wrap-around 32-bit arithmetic; unsigned keeps that defined.
float Noise(uint32_t k) {
    const uint32_t m = (k << 13) ^ k;
    const uint32_t h = m * (m * m * 15731u + 789221u) + 1376312589u;
    return 1.0f - static_cast<float>(h & 0x7FFFFFFFu) * kNoiseHashScale;
}

int32_t TruncateSaturating(float x) {
    if (std::isnan(x)) {
        return 0;
    }
    if (x >= static_cast<float>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    if (x <= static_cast<float>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(x);
}

}  // namespace

FractalNoise1D::FractalNoise1D()
    : persistence(kNoisePersistence),
      octaves(kNoiseOctaves),
      scale(1.0f),
      frequency(kNoiseFrequency) {}

void FractalNoise1D::SetScaleAndFrequency(float newScale, float newFrequency) {
    scale = newScale;
    frequency = newFrequency;
}

float FractalNoise1D::SmoothedNoise(int32_t i) {
    const auto k = static_cast<uint32_t>(i);
    return Noise(k) * kNoiseCentreWeight + (Noise(k - 1u) + Noise(k + 1u)) * kNoiseNeighbourWeight;
}

float FractalNoise1D::InterpolatedNoise(float x) {
    const int32_t i = TruncateSaturating(x);
    const float a = SmoothedNoise(i);
    // i + 1 wraps at the top of the range, as the lattice hash does.
    const float b = SmoothedNoise(static_cast<int32_t>(static_cast<uint32_t>(i) + 1u));
    const float t = x - static_cast<float>(i);
    return a + (b - a) * t;
}

float FractalNoise1D::Evaluate(float x) const {
    const float input = x * frequency;
    float sum = 0.0f;
    float octaveFrequency = 1.0f;
    float amplitude = 1.0f;
    for (int32_t octave = 1; octave < octaves; ++octave) {
        sum += amplitude * InterpolatedNoise(input * octaveFrequency);
        octaveFrequency *= kNoiseOctaveStep;
        amplitude *= persistence;
    }
    return scale * sum;
}

}  // namespace game
