// Transform: a placement as a position, a rotation and a per-axis scale,
// applied to a point in the order scale, rotate, translate. Display objects,
// attach points, the line batch and the audio listener share it.
#pragma once

#include "game/engine/math/vec3.h"
#include "game/render/math/quaternion.h"

namespace game {

struct Transform {
    Vec3 position;
    Quaternion rotation;
    Vec3 scale;

    friend bool operator==(const Transform&, const Transform&) = default;

    // out = rotation(scale · p) + position; out may be p.
    static void TransformPoint(Vec3& out, const Transform& t, const Vec3& p);
    // In place: (1/scale, rotation*, −rotation*·(position/scale)); exact for a
    // uniform scale. A scale component within kScaleEpsilon of zero has no
    // inverse and keeps its value, so the result stays finite.
    static void Invert(Transform& t);
    static Transform& InverseOf(Transform& destination, const Transform& source);
    // The transform that applies b first and then a; out may be a or b.
    static void Concatenate(Transform& out, const Transform& a, const Transform& b);
};

}  // namespace game
