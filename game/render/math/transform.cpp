#include "game/render/math/transform.h"

#include <cmath>

#include "game/render/math/math_constants.h"

namespace game {

namespace {

// 1/s, or s itself where s has no usable inverse.
float InverseScale(float s) { return std::fabs(s) <= kScaleEpsilon ? s : 1.0f / s; }

}  // namespace

void Transform::TransformPoint(Vec3& out, const Transform& t, const Vec3& p) {
    const Vec3 scaled{t.scale.x * p.x, t.scale.y * p.y, t.scale.z * p.z};
    Vec3 turned;
    Quaternion::Rotate(turned, t.rotation, scaled);
    out = {turned.x + t.position.x, turned.y + t.position.y, turned.z + t.position.z};
}

void Transform::Invert(Transform& t) {
    t.scale = {InverseScale(t.scale.x), InverseScale(t.scale.y), InverseScale(t.scale.z)};
    t.rotation = {-t.rotation.x, -t.rotation.y, -t.rotation.z, t.rotation.w};
    const Vec3 scaled{t.position.x * t.scale.x, t.position.y * t.scale.y, t.position.z * t.scale.z};
    Vec3 turned;
    Quaternion::Rotate(turned, t.rotation, scaled);
    t.position = {-turned.x, -turned.y, -turned.z};
}

Transform& Transform::InverseOf(Transform& destination, const Transform& source) {
    destination = source;
    Invert(destination);
    return destination;
}

void Transform::Concatenate(Transform& out, const Transform& a, const Transform& b) {
    // Each group reads its inputs before it writes, so out may alias a or b.
    TransformPoint(out.position, a, b.position);
    out.rotation = Quaternion::Multiply(a.rotation, b.rotation);
    out.scale = {a.scale.x * b.scale.x, a.scale.y * b.scale.y, a.scale.z * b.scale.z};
}

}  // namespace game
