#include "game/render/sprite_lookup.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "game/render/animation_data.h"
#include "game/render/render_constants.h"
#include "game/render/sprite_def.h"
#include "platform/xapi/byte_order.h"

namespace game {

std::optional<AttachPoint> ReadAttachPoint(const AnimationData* data, const char* name,
                                           uint32_t frame) {
    const uint8_t* record = data != nullptr ? data->FindAttachPoint(name, frame) : nullptr;
    if (record == nullptr) return std::nullopt;
    AttachPoint point;
    point.x = static_cast<int32_t>(xapi::ReadBE32(record));
    point.y = static_cast<int32_t>(xapi::ReadBE32(record + 4));
    point.scaleX = std::bit_cast<float>(xapi::ReadBE32(record + 8));
    point.scaleY = std::bit_cast<float>(xapi::ReadBE32(record + 12));
    point.rotation = std::bit_cast<float>(xapi::ReadBE32(record + 16));
    return point;
}

uint32_t FrameIndexOf(float time) {
    const float index = std::floor(time) + kFrameRoundingOffset;
    // Not a number counts as the start; a clock past the range holds the end.
    if (!(index >= 0.0f)) return 0;
    if (index >= kFrameIndexCeiling) return UINT32_MAX;
    return static_cast<uint32_t>(index);
}

uint32_t FrameCountOf(const AnimationRecord& record, const AnimationData& data) {
    return record.frameCount != 0 ? record.frameCount : data.frameCount - record.firstFrame;
}

bool IsNearZero(const Vec2& v) {
    return kSpriteZero.x - kSpriteEpsilon <= v.x && v.x <= kSpriteZero.x + kSpriteEpsilon &&
           kSpriteZero.y - kSpriteEpsilon <= v.y && v.y <= kSpriteZero.y + kSpriteEpsilon;
}

Transform TurnedTransform(const Vec3& position, float angle, const Vec3& scale) {
    Transform t{position, {}, scale};
    Quaternion::FromEuler(t.rotation, 0.0f, 0.0f, angle * kDisplayAngleFactor * kAngleScaleB);
    return t;
}

}  // namespace game
