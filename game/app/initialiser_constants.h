// Source constants of the game's image from which the global initialisers
// derive the modules' start-up globals.
#pragma once

#include "game/app/global_shapes.h"

namespace game {

// Each module that derives an identity transform has its own three sources.
inline constexpr Vec3 kZeroVector = {0.0f, 0.0f, 0.0f};
inline constexpr Quaternion kIdentityRotation = {0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kUnitScale = {1.0f, 1.0f, 1.0f};

// The sound system's distance gain. With the fade numerator -1 the gain
// falls to zero at kFalloffEnd and is continuous at kFalloffFadeStart.
inline constexpr float kFalloffStart = 0.2f;
inline constexpr float kFalloffFadeStart = 0.6f;
inline constexpr float kFalloffEnd = 1.0f;
inline constexpr float kFalloffFadeNumerator = -1.0f;

inline constexpr float kMenuPhaseBase = 3.14159265f;
inline constexpr float kMenuPhaseScale = 2.0f;

// One per module (developer menu, object classes I and II).
inline constexpr Vec3 kConvertAxisSourceDevMenu = {0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kConvertAxisSourceObjectsA = {0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kConvertAxisSourceObjectsB = {0.0f, 0.0f, 1.0f};

// Stored in this order, one after the other.
inline constexpr Vec4 kSlotColourA = {0.2f, 0.4f, 1.0f, 1.0f};
inline constexpr Vec4 kSlotColourB = {0.2f, 0.9f, 0.3f, 1.0f};
inline constexpr Vec4 kSlotColourC = {1.0f, 0.85f, 0.1f, 1.0f};
inline constexpr Vec4 kSlotColourD = {1.0f, 0.25f, 0.25f, 1.0f};

inline constexpr Vec2 kOriginPoint = {0.0f, 0.0f};
inline constexpr float kProximityRadius = 48.0f;

}  // namespace game
