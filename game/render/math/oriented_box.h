// OrientedBox: a box turned in space, as a centre, three axes (the rows of
// its rotation matrix) and half extents along them. The line batch draws its
// twelve edges.
#pragma once

#include "game/engine/math/vec3.h"
#include "game/render/math/quaternion.h"

namespace game {

struct OrientedBox {
    Vec3 centre;
    Vec3 axisX;
    Vec3 axisY;
    Vec3 axisZ;
    Vec3 halfExtents;

    friend bool operator==(const OrientedBox&, const OrientedBox&) = default;

    // The box around centre, turned by rotation (not normalised: a non-unit
    // quaternion gives scaled, sheared axes).
    static OrientedBox& Set(OrientedBox& box, const Vec3& centre, const Quaternion& rotation,
                            const Vec3& halfExtents);
};

}  // namespace game
