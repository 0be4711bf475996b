// The look-ups the sprite code makes on its shared definition every frame
// (an animation by name or id, the frame data an animation plays, the attach
// point of a frame; each miss answers -1 or an empty result, never another
// element), and the small sums its parts share.
#pragma once

#include <cstdint>
#include <optional>

#include "game/engine/math/vec2.h"
#include "game/engine/math/vec3.h"
#include "game/render/math/transform.h"

namespace game {

class SpriteDef;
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

// The index of the animation called name, or -1 (also for a null name or
// definition).
int32_t FindAnimationId(const SpriteDef* definition, const char* name);
// The record of animation id, or null when id lies outside the records.
const AnimationRecord* GetAnimation(const SpriteDef* definition, int32_t id);
// The frame data animation id plays, or null (no record, no frame data).
AnimationData* GetFrameData(const SpriteDef* definition, int32_t id);
// The sample of the named track at the sheet's absolute frame, or nothing.
std::optional<AttachPoint> FindAttachPoint(const AnimationData* data, const char* name,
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
