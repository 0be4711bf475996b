// OrientedBox: a box turned in space, as a centre, three axes (the rows of
// its rotation matrix) and half extents along them. The line batch draws its
// twelve edges.
#pragma once

#include <array>

#include "game/engine/math/vec3.h"
#include "game/render/math/axis_box.h"
#include "game/render/math/frustum.h"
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
    // The box with the given axes, taken as they are (not normalised).
    static void SetFromAxes(OrientedBox& box, const Vec3& centre, const Vec3& axisX,
                            const Vec3& axisY, const Vec3& axisZ, const Vec3& halfExtents);
    // Corner k takes −1 along axisX when bit 2 of k is set, along axisY for
    // bit 1 and along axisZ for bit 0: corner 0 is the all-plus corner.
    static void GetCorners(const OrientedBox& box, std::array<Vec3, 8>& corners);
    static void GetAxisAlignedBounds(const OrientedBox& box, AxisBox& bounds);
    // Centred on the box, through corner 0 (every corner for orthogonal axes).
    static void GetBoundingSphere(const OrientedBox& box, Sphere& sphere);
};

}  // namespace game
