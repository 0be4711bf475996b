#include "game/ui/angle.h"

#include <cmath>

#include "game/ui/ui_constants.h"

namespace game {

void SinCos(float angle, float* sinOut, float* cosOut) {
    *sinOut = static_cast<float>(std::sin(static_cast<double>(angle)));
    *cosOut = static_cast<float>(std::cos(static_cast<double>(angle)));
}

float WrapAngle_2(float a) {
    if (a >= kFullTurn) {
        const float turns = static_cast<float>(std::floor(a * kFullTurnReciprocal));
        return std::fma(-kFullTurn, turns, a);
    }
    if (a < 0.0f) {
        const float turns = static_cast<float>(std::floor((kFullTurn - a) * kFullTurnReciprocal));
        return std::fma(kFullTurn, turns, a);
    }
    return a;
}

float LerpAngle(float a, float b, float t) {
    float d = b - a;
    if (a < b) {
        for (int32_t turn = 0; d > kLerpAngleUpper && turn < kLerpAngleMaxTurns; ++turn) {
            b -= kFullTurn;
            d = b - a;
        }
    } else {
        for (int32_t turn = 0; d < kLerpAngleLower && turn < kLerpAngleMaxTurns; ++turn) {
            b += kFullTurn;
            d = b - a;
        }
    }
    return WrapAngle_2(std::fma(d, t, a));
}

}  // namespace game
