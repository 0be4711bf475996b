#include "game/engine/math/vec2.h"

#include <gtest/gtest.h>

#include <numbers>

namespace game {
namespace {

TEST(RotateVec2Test, CounterClockwiseInPlace) {
    Vec2 v{1.0f, 0.0f};
    RotateVec2(v, static_cast<float>(std::numbers::pi / 2));
    EXPECT_NEAR(v.x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(v.y, 1.0f);

    // Both components come from the old x and y.
    Vec2 w{3.0f, 4.0f};
    RotateVec2(w, static_cast<float>(std::numbers::pi));
    EXPECT_NEAR(w.x, -3.0f, 1e-5f);
    EXPECT_NEAR(w.y, -4.0f, 1e-5f);

    Vec2 same{2.5f, -1.5f};
    RotateVec2(same, 0.0f);
    EXPECT_EQ(same, (Vec2{2.5f, -1.5f}));
}

}  // namespace
}  // namespace game
