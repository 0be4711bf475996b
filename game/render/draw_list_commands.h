// The draw list's command layout: an 8-byte header, then a payload whose
// fields depend on the type. Commands sit back to back at 4-byte multiples
// in native byte order and are copied in and out with memcpy, so no payload
// needs the alignment of its struct. The two text types follow their 52
// fixed bytes with the characters, padded to a multiple of 4.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "game/engine/math/vec2.h"

namespace game {

class Sprite;

enum class DrawCommandType : uint32_t {
    DrawLine = 0,
    DrawRect = 1,
    DrawTexturedQuad = 2,
    DrawText = 3,
    DrawColorRect = 4,
    DrawWideText = 5,
    PushViewport = 6,
    PopViewport = 7,
    DrawSprite = 8,
};

struct DrawCommandHeader {
    uint32_t type;
    uint16_t payloadSize;
    uint16_t flags;
};
inline constexpr uint32_t kDrawCommandHeaderSize = 8;
static_assert(sizeof(DrawCommandHeader) == kDrawCommandHeaderSize);

// Header flag of a textured quad whose v coordinates are exchanged.
inline constexpr uint16_t kDrawFlagFlipV = 0x100;

struct LinePayload {
    Vec2 from;
    Vec2 to;
    uint32_t color;  // ARGB
};
static_assert(sizeof(LinePayload) == 20);

// DrawRect and DrawColorRect.
struct RectPayload {
    Vec2 centre;
    Vec2 size;  // full width and height
    float angle;
    uint32_t color;
    uint32_t srcBlend;
    uint32_t dstBlend;
};
static_assert(sizeof(RectPayload) == 32);

struct TexturedQuadPayload {
    Vec2 centre;
    Vec2 size;
    float angle;
    int32_t textureId;
    uint32_t color;
    Vec2 uvOrigin;
    Vec2 uvSize;
    uint32_t srcBlend;
    uint32_t dstBlend;
};
static_assert(sizeof(TexturedQuadPayload) == 52);

// DrawText (8-bit characters) and DrawWideText (16-bit), before the characters.
struct TextPayload {
    uint32_t alignment;
    Vec2 position;
    Vec2 scale;
    float angle;
    int32_t fontId;
    uint32_t color;
    Vec2 shadowOffset;
    uint32_t shadowColor;
    uint8_t hasShadow;
    uint8_t padding[3];
    uint32_t charCount;
};
static_assert(sizeof(TextPayload) == 52);

// The sprite pointer keeps its native width; every offset after it and the
// payload size follow (kSpritePayloadSize), so writer, reset and pass agree.
struct SpritePayload {
    Sprite* sprite;
    Vec2 position;
    Vec2 scale;
    float rotation;
    float color[4];  // red, green, blue, alpha, each reduced to 8 bits
};
inline constexpr uint32_t kSpritePayloadSize = offsetof(SpritePayload, color) + sizeof(float[4]);

// Bytes a payload struct occupies in the buffer.
template <class Payload>
constexpr uint32_t PayloadBytes() {
    if constexpr (std::is_same_v<Payload, SpritePayload>) {
        return kSpritePayloadSize;
    } else {
        return sizeof(Payload);
    }
}

// Viewport commands carry a 28-byte viewport record (nothing writes them).
inline constexpr uint32_t kViewportPayloadSize = 28;

// Vertices the pass sends: position, colour, texture coordinates (format
// 26), and position, colour (format 10).
struct TexturedVertex {
    float x, y, z;
    uint32_t color;
    float u, v;
};
static_assert(sizeof(TexturedVertex) == 24);
struct ColorVertex {
    float x, y, z;
    uint32_t color;
};
static_assert(sizeof(ColorVertex) == 16);

}  // namespace game
