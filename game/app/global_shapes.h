// The shapes of the start-up globals: vectors, a colour (red, green, blue,
// alpha), a rotation and a transform, all single-precision floats.
#pragma once

#include "game/engine/math/vec2.h"

namespace game {

struct Vec3 {
    float x;
    float y;
    float z;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

struct Vec4 {
    float x;
    float y;
    float z;
    float w;
    friend bool operator==(const Vec4&, const Vec4&) = default;
};

struct Quaternion {
    float x;
    float y;
    float z;
    float w;
    friend bool operator==(const Quaternion&, const Quaternion&) = default;
};

struct Transform {
    Vec3 position;
    Quaternion rotation;
    Vec3 scale;
    friend bool operator==(const Transform&, const Transform&) = default;
};

}  // namespace game
