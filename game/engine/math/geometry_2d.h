// The 2-D point and segment tests shared by the level geometry, the objects'
// collision shapes and the world's queries. Every difference, product and
// quotient is rounded to float as it is computed; the named fused
// multiply-adds are not rounded between product and sum. Comparisons with NaN
// are false. Pure functions: any thread may call them.
#pragma once

#include <cstdint>

#include "game/engine/math/vec2.h"

namespace game {

// Even-odd crossing count with a ray toward -x, starting from `start` (every
// caller passes false). Points within kGeometryEpsilon of an edge's height or
// crossing count as not below / not crossed, so boundary points go either way.
bool PointInPolygon2D(const Vec2* points, uint32_t count, const Vec2& point, bool start);
// The point lies in the box grown by kGeometryEpsilon on every side.
bool PointInBox2D(const Vec2& boxMin, const Vec2& boxMax, const Vec2& point);
// Segments a-b and c-d cross strictly inside both (touching ends and
// collinear overlap do not count). Parallel or degenerate segments give false
// and leave `out` untouched; otherwise `out` (when not null) receives the
// crossing of the two lines, whatever the result.
bool SegmentsCross2D(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, Vec2* out);
// Does the segment cross an edge of the polyline (closed: also the edge from
// the last point back to the first)? A facing beyond kGeometryEpsilon limits
// the test to the edges on one side of the segment's direction.
bool PolygonCrossesSegment2D(const Vec2* points, uint32_t count, const Vec2& segmentStart,
                             const Vec2& segmentEnd, bool closed, float facing);
// An end point in the box, or a crossing of one of its four edges.
bool SegmentTouchesBox2D(const Vec2& boxMin, const Vec2& boxMax, const Vec2& segmentStart,
                         const Vec2& segmentEnd);

}  // namespace game
