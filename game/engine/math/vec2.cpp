#include "game/engine/math/vec2.h"

#include <cmath>

namespace game {

void RotateVec2(Vec2& v, float radians) {
    const float s = static_cast<float>(std::sin(static_cast<double>(radians)));
    const float c = static_cast<float>(std::cos(static_cast<double>(radians)));
    const float x = v.x;
    const float y = v.y;
    v.x = std::fma(x, c, -(y * s));
    v.y = std::fma(x, s, y * c);
}

}  // namespace game
