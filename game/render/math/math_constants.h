// Constants of the game's image for the transform and rotation maths.
#pragma once

namespace game {

// The half factor: FromEuler halves its angles with it (angles are radians),
// and callers turn a full size into half extents with it.
inline constexpr float kHalfFactor = 0.5f;
// The factor of the quaternion-to-matrix conversion; 2 gives the standard
// rotation matrix of a unit quaternion.
inline constexpr float kRotationMatrixFactor = 2.0f;
// A scale component whose magnitude is at most this has no usable inverse.
inline constexpr float kScaleEpsilon = 1.0e-12f;

}  // namespace game
