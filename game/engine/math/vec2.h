// Vec2: the game's 2-D vector and point, two floats x then y.
#pragma once

namespace game {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const Vec2&, const Vec2&) = default;
};

// Rotates v in place counter-clockwise by `radians`. Sine and cosine come
// from the double value rounded to float; each new component is one fused
// multiply-add rounded to float, computed from the old x and y.
void RotateVec2(Vec2& v, float radians);

}  // namespace game
