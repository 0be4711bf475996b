#include "game/render/math/frustum.h"

#include <cmath>

#include "game/render/math/math_constants.h"

namespace game {

namespace {

void SetPlane(Plane& plane, const Matrix4& m, float nx, float ny, float nz, float d) {
    plane = {{nx, ny, nz}, d};
    Plane::Transform(plane, m);
}

float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

void Plane::Transform(Plane& plane, const Matrix4& m) {
    const Vec3 n = plane.normal;
    const Vec3 p{n.x * plane.d, n.y * plane.d, n.z * plane.d};
    const auto& e = m.m;
    const Vec3 normal{n.x * e[0] + n.y * e[4] + n.z * e[8], n.x * e[1] + n.y * e[5] + n.z * e[9],
                      n.x * e[2] + n.y * e[6] + n.z * e[10]};
    const Vec3 point{p.x * e[0] + p.y * e[4] + p.z * e[8] + e[12],
                     p.x * e[1] + p.y * e[5] + p.z * e[9] + e[13],
                     p.x * e[2] + p.y * e[6] + p.z * e[10] + e[14]};
    plane = {normal, Dot(normal, point)};
}

bool Plane::IntersectSegment(const Plane& plane, const Vec3& a, const Vec3& b, Vec3* point,
                             float* t) {
    const Vec3 dir{b.x - a.x, b.y - a.y, b.z - a.z};
    const float den = Dot(plane.normal, dir);
    if (den >= -kSegmentEpsilon && den <= kSegmentEpsilon) {
        return false;
    }
    float s = (plane.d - Dot(plane.normal, a)) / den;
    // A NaN would pass both range tests below; it is no intersection.
    if (!std::isfinite(s) || s > kSegmentMaxT || s < -kSegmentEpsilon) {
        return false;
    }
    s = s < 0.0f ? 0.0f : (s > 1.0f ? 1.0f : s);
    if (t != nullptr) {
        *t = s;
    }
    if (point != nullptr) {
        *point = {a.x + dir.x * s, a.y + dir.y * s, a.z + dir.z * s};
    }
    return true;
}

void Frustum::SetPerspective(Frustum& frustum, const Matrix4& viewToWorld, float fieldOfView,
                             float aspect, float nearPlane, float farPlane) {
    const float hv = kHalfFactor * fieldOfView;
    const float hh = std::atan(std::tan(hv) * aspect);
    const float cv = std::cos(hv);
    const float sv = std::sin(hv);
    const float ch = std::cos(hh);
    const float sh = std::sin(hh);
    auto& p = frustum.planes;
    SetPlane(p[kBottom], viewToWorld, 0.0f, -cv, -sv, 0.0f);
    SetPlane(p[kTop], viewToWorld, 0.0f, cv, -sv, 0.0f);
    SetPlane(p[kLeft], viewToWorld, -ch, 0.0f, -sh, 0.0f);
    SetPlane(p[kRight], viewToWorld, ch, 0.0f, -sh, 0.0f);
    SetPlane(p[kNear], viewToWorld, 0.0f, 0.0f, -1.0f, -nearPlane);
    SetPlane(p[kFar], viewToWorld, 0.0f, 0.0f, 1.0f, farPlane);
}

void Frustum::SetOrthographic(Frustum& frustum, const Matrix4& viewToWorld, float height,
                              float aspect, float nearPlane, float farPlane) {
    const float hy = kHalfFactor * height;
    const float hx = kHalfFactor * height * aspect;
    auto& p = frustum.planes;
    SetPlane(p[kBottom], viewToWorld, 0.0f, -1.0f, 0.0f, hy);
    SetPlane(p[kTop], viewToWorld, 0.0f, 1.0f, 0.0f, hy);
    SetPlane(p[kLeft], viewToWorld, -1.0f, 0.0f, 0.0f, hx);
    SetPlane(p[kRight], viewToWorld, 1.0f, 0.0f, 0.0f, hx);
    SetPlane(p[kNear], viewToWorld, 0.0f, 0.0f, -1.0f, -nearPlane);
    SetPlane(p[kFar], viewToWorld, 0.0f, 0.0f, 1.0f, farPlane);
}

uint32_t Frustum::ClassifyPlane(const Sphere& sphere, const Plane& plane, float margin) {
    const Vec3& n = plane.normal;
    const Vec3& c = sphere.centre;
    float s = n.y * c.y;
    s = std::fma(n.z, c.z, s);
    s = std::fma(n.x, c.x, s);
    s = s - plane.d;
    s = s - margin;
    if (s > sphere.radius) {
        return kPlaneOutside;
    }
    if (s < -sphere.radius) {
        return kPlaneInside;
    }
    return kPlaneCrossing;
}

uint32_t Frustum::Classify(const Sphere& bounds) const {
    uint32_t mask = 0;
    for (uint32_t k = 0; k < kPlaneCount; ++k) {
        const uint32_t c = ClassifyPlane(bounds, planes[k], kCullMargin);
        if (c == kPlaneOutside) {
            return kFrustumOutside;
        }
        if (c == kPlaneCrossing) {
            mask |= 1u << k;
        }
    }
    return mask;
}

}  // namespace game
