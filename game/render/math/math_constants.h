// Constants of the game's image for the transform and rotation maths.
#pragma once

#include <cstdint>

namespace game {

// The half factor: FromEuler halves its angles with it (angles are radians),
// and callers turn a full size into half extents with it.
inline constexpr float kHalfFactor = 0.5f;
// The factor of the quaternion-to-matrix conversion; 2 gives the standard
// rotation matrix of a unit quaternion.
inline constexpr float kRotationMatrixFactor = 2.0f;
// A scale component whose magnitude is at most this has no usable inverse.
inline constexpr float kScaleEpsilon = 1.0e-12f;

// Frustum::ClassifyPlane and AxisBox::ClassifyPlane answers.
inline constexpr uint32_t kPlaneOutside = 0;
inline constexpr uint32_t kPlaneInside = 1;
inline constexpr uint32_t kPlaneCrossing = 3;
// Frustum::Classify's answer for a sphere wholly outside one plane.
inline constexpr uint32_t kFrustumOutside = 0x80;
// Pushes every frustum plane outwards so that objects at the edge are kept.
inline constexpr float kCullMargin = 1.0f / 64.0f;
// Plane::IntersectSegment: a direction within this of parallel misses; t may
// fall this far below 0 and up to the limit beyond 1, and is clamped back.
inline constexpr float kSegmentEpsilon = 1.0e-5f;
inline constexpr float kSegmentMaxT = 1.001f;
// AxisBox::GetBoundingSphere: one half gives the sphere through the corners.
inline constexpr float kAxisBoxSphereFactor = 0.5f;

}  // namespace game
