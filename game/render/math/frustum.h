// The view-volume geometry the renderer culls with: planes, spheres and a
// frustum of six planes. Planes hold n·p = d with the normal pointing out of
// the volume, so n·p − d is positive outside. All single precision.
#pragma once

#include <array>
#include <cstdint>

#include "game/engine/math/vec3.h"
#include "game/render/device/matrix.h"

namespace game {

struct Sphere {
    Vec3 centre;
    float radius = 0.0f;

    friend bool operator==(const Sphere&, const Sphere&) = default;
};

struct Plane {
    Vec3 normal;
    float d = 0.0f;

    friend bool operator==(const Plane&, const Plane&) = default;

    // Carries the plane by the row-vector transform m (upper 3×3 and
    // translation row). The normal is not renormalised.
    static void Transform(Plane& plane, const Matrix4& m);
    // Where the segment a→b meets the plane: t in [0, 1] (values slightly
    // outside are clamped). False, writing nothing, when the segment is
    // parallel, misses, or the inputs are not finite. Either out may be null.
    static bool IntersectSegment(const Plane& plane, const Vec3& a, const Vec3& b, Vec3* point,
                                 float* t);
};

struct Frustum {
    // In mask-bit order: bottom, top, left, right, near, far.
    enum PlaneIndex { kBottom, kTop, kLeft, kRight, kNear, kFar, kPlaneCount };

    std::array<Plane, kPlaneCount> planes{};

    // View space looks along +z with y up; `viewToWorld` then carries each
    // plane into the world. fieldOfView is the full vertical angle (radians).
    static void SetPerspective(Frustum& frustum, const Matrix4& viewToWorld, float fieldOfView,
                               float aspect, float nearPlane, float farPlane);
    static void SetOrthographic(Frustum& frustum, const Matrix4& viewToWorld, float height,
                                float aspect, float nearPlane, float farPlane);
    // kPlaneOutside, kPlaneInside or kPlaneCrossing (touching included).
    static uint32_t ClassifyPlane(const Sphere& sphere, const Plane& plane, float margin);
    // kFrustumOutside when the sphere lies wholly outside a plane (testing
    // stops there), else bit k set for every plane k it crosses; 0 = inside.
    uint32_t Classify(const Sphere& bounds) const;
};

}  // namespace game
