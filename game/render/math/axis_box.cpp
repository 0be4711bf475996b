#include "game/render/math/axis_box.h"

#include <cmath>

#include "game/render/math/math_constants.h"

namespace game {

void AxisBox::Extend(AxisBox& box, const AxisBox& other) {
    Vec3::MinInPlace(box.min, other.min);
    Vec3::MaxInPlace(box.max, other.max);
}

void AxisBox::GetBoundingSphere(const AxisBox& box, Sphere& sphere) {
    const float k = kAxisBoxSphereFactor;
    const Vec3 half{(box.max.x - box.min.x) * k, (box.max.y - box.min.y) * k,
                    (box.max.z - box.min.z) * k};
    sphere = {
        {(box.min.x + box.max.x) * k, (box.min.y + box.max.y) * k, (box.min.z + box.max.z) * k},
        std::sqrt(half.x * half.x + half.y * half.y + half.z * half.z)};
}

uint32_t AxisBox::ClassifyPlane(const AxisBox& box, const Plane& plane, float margin) {
    const Vec3& n = plane.normal;
    // The near corner gives the smallest n·p over the box, the far corner the largest.
    const Vec3 nearCorner{n.x < 0.0f ? box.max.x : box.min.x, n.y < 0.0f ? box.max.y : box.min.y,
                          n.z < 0.0f ? box.max.z : box.min.z};
    const Vec3 farCorner{n.x < 0.0f ? box.min.x : box.max.x, n.y < 0.0f ? box.min.y : box.max.y,
                         n.z < 0.0f ? box.min.z : box.max.z};
    const float nearDistance =
        n.x * nearCorner.x + n.y * nearCorner.y + n.z * nearCorner.z - plane.d;
    if (nearDistance >= -margin) {
        return kPlaneOutside;
    }
    const float farDistance = n.x * farCorner.x + n.y * farCorner.y + n.z * farCorner.z - plane.d;
    return farDistance > margin ? kPlaneCrossing : kPlaneInside;
}

}  // namespace game
