// Constants of the game's image for the render resource tables and pools.
#pragma once

#include <cstdint>

namespace game {

// Payload bytes of a display-object render handle and of a sprite block.
inline constexpr uint32_t kRenderHandlePayloadBytes = 56;
inline constexpr uint32_t kSpriteHandlePayloadBytes = 88;
// Records of the two pools. Large on purpose: a full pool steals the record
// that has gone longest without a stamp, so stealing should stay rare.
inline constexpr uint32_t kRenderHandlePoolRecords = 7168;
inline constexpr uint32_t kSpriteHandlePoolRecords = 2048;
// Stamp of a record that was never leased.
inline constexpr uint32_t kHandlePoolNoStamp = 0xFFFFFFFFu;
inline constexpr const char* kHandlePoolStealFormat = "Handle pool full: record %u stolen";

// Find normalises a name into a buffer of this size, so at most 255
// characters of a name take part in a lookup.
inline constexpr int32_t kFindNameBufferSize = 256;

// Kind numbers (also the blob type the kind's loaded data carries).
inline constexpr uint32_t kAnimationDataKind = 7;
inline constexpr uint32_t kSpriteDefKind = 8;
inline constexpr uint32_t kPixelShaderKind = 11;
inline constexpr uint32_t kVertexShaderKind = 12;
inline constexpr uint32_t kEffectTemplateKind = 13;

}  // namespace game
