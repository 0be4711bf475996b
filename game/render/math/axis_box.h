// AxisBox: an axis-aligned box as its minimum and maximum corners; the
// effects keep their bounds in it.
#pragma once

#include <cstdint>

#include "game/engine/math/vec3.h"
#include "game/render/math/frustum.h"

namespace game {

struct AxisBox {
    Vec3 min;
    Vec3 max;

    friend bool operator==(const AxisBox&, const AxisBox&) = default;

    // Grows box to include other.
    static void Extend(AxisBox& box, const AxisBox& other);
    static void GetBoundingSphere(const AxisBox& box, Sphere& sphere);
    // kPlaneOutside when the whole box lies on the outer side within the
    // margin (touching from outside included), kPlaneCrossing when it reaches
    // beyond the margin on both sides, else kPlaneInside.
    static uint32_t ClassifyPlane(const AxisBox& box, const Plane& plane, float margin);
};

}  // namespace game
