#include "game/ui/angle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "game/ui/ui_constants.h"

namespace game {
namespace {

constexpr float T = kFullTurn;

TEST(AngleTest, SinCosInRadians) {
    float s = 0;
    float c = 0;
    SinCos(std::numbers::pi_v<float> / 6, &s, &c);
    EXPECT_FLOAT_EQ(s, 0.5f);
    EXPECT_FLOAT_EQ(c, std::sqrt(3.0f) / 2);
    SinCos(0.0f, &s, &c);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(c, 1.0f);
}

TEST(AngleTest, WrapAngle) {
    struct Case {
        float in;
        float out;
    } const cases[] = {
        {0.0f, 0.0f},
        {0.3f * T, 0.3f * T},
        {T, 0.0f},
        {2.5f * T, 0.5f * T},
        {-0.25f * T, 0.75f * T},
        // Exactly minus one turn lands on a full turn, the same direction as 0.
        {-T, T},
        {-2.25f * T, 0.75f * T},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.in);
        EXPECT_FLOAT_EQ(WrapAngle_2(test.in), test.out);
    }
}

TEST(AngleTest, LerpAngleTakesTheShortWayRound) {
    struct Case {
        const char* name;
        float a;
        float b;
        float t;
        float out;
    } const cases[] = {
        {"t 0 wraps a", -0.25f * T, 0.1f * T, 0.0f, 0.75f * T},
        {"plain", 0.1f * T, 0.3f * T, 0.5f, 0.2f * T},
        {"up across zero", 0.9f * T, 0.1f * T, 0.5f, 0.0f},
        {"down across zero", 0.1f * T, 0.9f * T, 0.5f, 0.0f},
        {"several turns apart", 0.1f * T, 3.3f * T, 0.5f, 0.2f * T},
        {"half a turn exactly stays", 0.0f, 0.5f * T, 0.5f, 0.25f * T},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_NEAR(WrapAngle_2(LerpAngle(test.a, test.b, test.t) + T * 0.5f),
                    WrapAngle_2(test.out + T * 0.5f), 1e-3f);
    }
}

TEST(AngleTest, LerpAngleEndsOnInputsNoTurnCanReach) {
    // Adding a turn to a huge or infinite angle changes nothing: the turn
    // count is capped instead of looping forever.
    EXPECT_TRUE(std::isnan(LerpAngle(0.0f, std::numeric_limits<float>::infinity(), 0.5f)));
    EXPECT_TRUE(std::isfinite(LerpAngle(0.0f, 1e30f, 0.0f)));
    EXPECT_TRUE(std::isnan(LerpAngle(0.0f, std::numeric_limits<float>::quiet_NaN(), 0.5f)));
}

}  // namespace
}  // namespace game
