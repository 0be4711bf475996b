// What the sprite code's parts share: the attach point of a frame read from
// its frame data (a miss answers nothing, never another point), the frame
// index of a clock and the small placement sums.
#pragma once

#include <cstdint>
#include <optional>

#include "game/engine/math/vec2.h"
#include "game/engine/math/vec3.h"
#include "game/render/math/transform.h"

namespace game {

class AnimationData;
struct AnimationRecord;

// One sample of an attach-point track: where the point lies in the frame
// (pixels) and the scale and rotation it carries.
struct AttachPoint {
    int32_t x = 0;
    int32_t y = 0;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;
};

// The sample of the named track at the sheet's absolute frame, or nothing.
std::optional<AttachPoint> ReadAttachPoint(const AnimationData* data, const char* name,
                                           uint32_t frame);

// The frame index of a clock value: its whole frames, 0 below zero.
uint32_t FrameIndexOf(float time);
// The frames of an animation: its own count, or the rest of its frame data.
uint32_t FrameCountOf(const AnimationRecord& record, const AnimationData& data);
// Both components within kSpriteEpsilon of zero, bounds included: how a
// sprite is hidden.
bool IsNearZero(const Vec2& v);
// A placement turned about z by angle (degrees).
Transform TurnedTransform(const Vec3& position, float angle, const Vec3& scale);

}  // namespace game
