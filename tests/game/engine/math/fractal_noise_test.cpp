#include "game/engine/math/fractal_noise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/engine/math/math_constants.h"

namespace game {
namespace {

TEST(FractalNoiseTest, StartsWithTheDataValues) {
    const FractalNoise1D noise;
    EXPECT_EQ(noise.persistence, kNoisePersistence);
    EXPECT_EQ(noise.octaves, 4);
    EXPECT_EQ(noise.scale, 1.0f);
    EXPECT_EQ(noise.frequency, kNoiseFrequency);
}

TEST(FractalNoiseTest, SmoothedNoiseIsAPureBoundedFunction) {
    for (int32_t i : {0, 1, -1, 12345, std::numeric_limits<int32_t>::max(),
                      std::numeric_limits<int32_t>::min()}) {
        SCOPED_TRACE(i);
        const float value = FractalNoise1D::SmoothedNoise(i);
        EXPECT_EQ(FractalNoise1D::SmoothedNoise(i), value);
        EXPECT_LE(std::fabs(value), 1.0f);
    }
    EXPECT_NE(FractalNoise1D::SmoothedNoise(1), FractalNoise1D::SmoothedNoise(2));
}

TEST(FractalNoiseTest, InterpolatesBetweenLatticePoints) {
    const float a = FractalNoise1D::SmoothedNoise(3);
    const float b = FractalNoise1D::SmoothedNoise(4);
    EXPECT_EQ(FractalNoise1D::InterpolatedNoise(3.0f), a);
    EXPECT_FLOAT_EQ(FractalNoise1D::InterpolatedNoise(3.25f), a + (b - a) * 0.25f);
    // Negative inputs truncate toward zero: the fraction is negative.
    const float z = FractalNoise1D::SmoothedNoise(0);
    const float one = FractalNoise1D::SmoothedNoise(1);
    EXPECT_FLOAT_EQ(FractalNoise1D::InterpolatedNoise(-0.5f), z + (one - z) * -0.5f);
    // Out of the integer range the lattice index saturates (no overflow under
    // the sanitizers); NaN in gives NaN out.
    EXPECT_TRUE(std::isfinite(FractalNoise1D::InterpolatedNoise(3e9f)));
    EXPECT_TRUE(std::isfinite(FractalNoise1D::InterpolatedNoise(-3e9f)));
    EXPECT_TRUE(
        std::isnan(FractalNoise1D::InterpolatedNoise(std::numeric_limits<float>::quiet_NaN())));
}

TEST(FractalNoiseTest, EvaluateSumsOctavesLessOne) {
    FractalNoise1D noise;
    noise.SetScaleAndFrequency(2.0f, 0.5f);
    EXPECT_EQ(noise.scale, 2.0f);
    EXPECT_EQ(noise.frequency, 0.5f);
    const float x = 3.3f;
    const float input = x * 0.5f;
    float expected = 0.0f;
    float amplitude = 1.0f;
    float frequency = 1.0f;
    for (int octave = 0; octave < 3; ++octave) {
        expected += amplitude * FractalNoise1D::InterpolatedNoise(input * frequency);
        frequency *= kNoiseOctaveStep;
        amplitude *= kNoisePersistence;
    }
    EXPECT_FLOAT_EQ(noise.Evaluate(x), 2.0f * expected);
    for (int32_t octaves : {1, 0, -3}) {
        noise.octaves = octaves;
        EXPECT_EQ(noise.Evaluate(x), 0.0f) << octaves;
    }
}

}  // namespace
}  // namespace game
