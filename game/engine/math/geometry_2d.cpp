#include "game/engine/math/geometry_2d.h"

#include <cmath>
#include <cstddef>
#include <iterator>

#include "game/engine/math/math_constants.h"

namespace game {
namespace {

// a * b - c * d with c * d rounded and the rest one fused multiply-add.
float CrossFused(float a, float b, float c, float d) { return std::fma(a, b, -(c * d)); }

}  // namespace

bool PointInPolygon2D(const Vec2* points, uint32_t count, const Vec2& point, bool start) {
    bool result = start;
    if (count == 0 || points == nullptr) return result;
    uint32_t j = count - 1;
    for (uint32_t i = 0; i < count; j = i++) {
        const Vec2& pi = points[i];
        const Vec2& pj = points[j];
        const bool iBelow = (pi.y - point.y) < -kGeometryEpsilon;
        const bool jBelow = (pj.y - point.y) < -kGeometryEpsilon;
        if (iBelow == jBelow) continue;
        const float t = (point.y - pi.y) / (pj.y - pi.y);
        const float x = std::fma(t, pj.x - pi.x, pi.x);
        if ((x - point.x) < -kGeometryEpsilon) result = !result;
    }
    return result;
}

bool PointInBox2D(const Vec2& boxMin, const Vec2& boxMax, const Vec2& point) {
    return point.x - boxMin.x >= -kGeometryEpsilon && point.y - boxMin.y >= -kGeometryEpsilon &&
           point.x - boxMax.x <= kGeometryEpsilon && point.y - boxMax.y <= kGeometryEpsilon;
}

bool SegmentsCross2D(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, Vec2* out) {
    const Vec2 d1{b.x - a.x, b.y - a.y};
    const Vec2 d2{d.x - c.x, d.y - c.y};
    const float denom = CrossFused(d2.y, d1.x, d2.x, d1.y);
    if (denom == 0.0f) return false;
    const float r = 1.0f / denom;
    const Vec2 e{a.x - c.x, a.y - c.y};
    const float ua = CrossFused(e.y, d2.x, e.x, d2.y) * r;
    const float ub = CrossFused(e.y, d1.x, e.x, d1.y) * r;
    if (out != nullptr) *out = Vec2{a.x + d1.x * ua, a.y + ua * d1.y};
    return 0.0f < ua && ua < 1.0f && 0.0f < ub && ub < 1.0f;
}

bool PolygonCrossesSegment2D(const Vec2* points, uint32_t count, const Vec2& segmentStart,
                             const Vec2& segmentEnd, bool closed, float facing) {
    if (count == 0 || points == nullptr) return false;
    const float side = facing > kGeometryEpsilon ? 1.0f : facing < -kGeometryEpsilon ? -1.0f : 0.0f;
    const Vec2 s{segmentStart.x - segmentEnd.x, segmentStart.y - segmentEnd.y};
    const uint32_t edges = closed ? count : count - 1;
    for (uint32_t k = 0; k < edges; ++k) {
        // Closed: the first edge runs from the last point back to the first.
        const Vec2& e0 = closed ? points[k == 0 ? count - 1 : k - 1] : points[k];
        const Vec2& e1 = closed ? points[k] : points[k + 1];
        if (side != 0.0f) {
            const Vec2 edge{e1.x - e0.x, e1.y - e0.y};
            const float q = side * CrossFused(edge.x, s.y, edge.y, s.x);
            if (q > kGeometryEpsilon) continue;
        }
        if (SegmentsCross2D(segmentStart, segmentEnd, e1, e0, nullptr)) return true;
    }
    return false;
}

bool SegmentTouchesBox2D(const Vec2& boxMin, const Vec2& boxMax, const Vec2& segmentStart,
                         const Vec2& segmentEnd) {
    if (PointInBox2D(boxMin, boxMax, segmentStart) || PointInBox2D(boxMin, boxMax, segmentEnd)) {
        return true;
    }
    const Vec2 corners[] = {boxMin, {boxMax.x, boxMin.y}, boxMax, {boxMin.x, boxMax.y}};
    constexpr size_t kCorners = std::size(corners);
    for (size_t k = 0; k < kCorners; ++k) {
        if (SegmentsCross2D(segmentStart, segmentEnd, corners[k], corners[(k + 1) % kCorners],
                            nullptr)) {
            return true;
        }
    }
    return false;
}

}  // namespace game
