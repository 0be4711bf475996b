// Shared checks of the maths tests: vectors and quaternions within a tolerance.
#pragma once

#include <gtest/gtest.h>

#include "game/engine/math/vec3.h"
#include "game/render/math/quaternion.h"

namespace game {

inline constexpr float kMathTolerance = 1e-5f;

inline void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = kMathTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectNear(const Quaternion& actual, const Quaternion& expected,
                       float tolerance = kMathTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
}

}  // namespace game
