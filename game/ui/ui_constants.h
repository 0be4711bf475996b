// Constants of the game's image for the UI element values.
#pragma once

#include <cstdint>

#include "game/engine/math/vec2.h"
#include "game/engine/math/vec4.h"

namespace game {

// ColorToArgb: a channel of 1.0 becomes this before truncation.
inline constexpr float kColorChannelScale = 255.0f;
// Packed channels above this become 255.
inline constexpr int32_t kColorChannelClampAbove = 254;
inline constexpr uint32_t kColorChannelMax = 255;

// What a render handle's payload holds after a reset: no offset, unit scale,
// opaque white.
inline constexpr Vec2 kRenderHandleDefaultPosition{0.0f, 0.0f};
inline constexpr Vec2 kRenderHandleDefaultScale{1.0f, 1.0f};
inline constexpr Vec4 kRenderHandleDefaultColor{1.0f, 1.0f, 1.0f, 1.0f};

// The rotation unit is the degree: one full turn, its reciprocal, and the
// interval LerpAngle brings a difference into (the short way round).
inline constexpr float kFullTurn = 360.0f;
inline constexpr float kFullTurnReciprocal = 1.0f / 360.0f;
inline constexpr float kLerpAngleUpper = 180.0f;
inline constexpr float kLerpAngleLower = -180.0f;
// LerpAngle moves a difference by at most this many whole turns; inputs that
// need more (huge or infinite) stop there instead of looping without end.
inline constexpr int32_t kLerpAngleMaxTurns = 1024;

}  // namespace game
