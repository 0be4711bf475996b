#include "game/render/math/oriented_box.h"

#include <cmath>

namespace game {

OrientedBox& OrientedBox::Set(OrientedBox& box, const Vec3& centre, const Quaternion& rotation,
                              const Vec3& halfExtents) {
    box.centre = centre;
    box.halfExtents = halfExtents;
    float m[9];
    Quaternion::ToRotationMatrix(rotation, m);
    box.axisX = {m[0], m[1], m[2]};
    box.axisY = {m[3], m[4], m[5]};
    box.axisZ = {m[6], m[7], m[8]};
    return box;
}

void OrientedBox::SetFromAxes(OrientedBox& box, const Vec3& centre, const Vec3& axisX,
                              const Vec3& axisY, const Vec3& axisZ, const Vec3& halfExtents) {
    box.centre = centre;
    box.halfExtents = halfExtents;
    box.axisX = axisX;
    box.axisY = axisY;
    box.axisZ = axisZ;
}

void OrientedBox::GetCorners(const OrientedBox& box, std::array<Vec3, 8>& corners) {
    const Vec3& e = box.halfExtents;
    const Vec3 a{box.axisX.x * e.x, box.axisX.y * e.x, box.axisX.z * e.x};
    const Vec3 b{box.axisY.x * e.y, box.axisY.y * e.y, box.axisY.z * e.y};
    const Vec3 c{box.axisZ.x * e.z, box.axisZ.y * e.z, box.axisZ.z * e.z};
    for (uint32_t k = 0; k < corners.size(); ++k) {
        const float sa = (k & 4u) != 0 ? -1.0f : 1.0f;
        const float sb = (k & 2u) != 0 ? -1.0f : 1.0f;
        const float sc = (k & 1u) != 0 ? -1.0f : 1.0f;
        corners[k] = {box.centre.x + sa * a.x + sb * b.x + sc * c.x,
                      box.centre.y + sa * a.y + sb * b.y + sc * c.y,
                      box.centre.z + sa * a.z + sb * b.z + sc * c.z};
    }
}

void OrientedBox::GetAxisAlignedBounds(const OrientedBox& box, AxisBox& bounds) {
    std::array<Vec3, 8> corners;
    GetCorners(box, corners);
    Vec3 low = corners[0];
    Vec3 high = corners[0];
    for (size_t k = 1; k < corners.size(); ++k) {
        Vec3::MinInPlace(low, corners[k]);
        Vec3::MaxInPlace(high, corners[k]);
    }
    bounds = {low, high};
}

void OrientedBox::GetBoundingSphere(const OrientedBox& box, Sphere& sphere) {
    const Vec3& e = box.halfExtents;
    const float x = box.axisX.x * e.x + box.axisY.x * e.y + box.axisZ.x * e.z;
    const float y = box.axisX.y * e.x + box.axisY.y * e.y + box.axisZ.y * e.z;
    const float z = box.axisX.z * e.x + box.axisY.z * e.y + box.axisZ.z * e.z;
    sphere = {box.centre, std::sqrt(x * x + y * y + z * z)};
}

}  // namespace game
