// What text layout produces: one quad per drawn glyph or inline icon, and
// the alignment codes that place a block of text against its position. The
// layout itself is Font::LayoutText (font.h).
#pragma once

#include <cstdint>

#include "game/engine/math/vec2.h"

namespace game {

struct Glyph;

// Corners: origin, origin + edge1, origin + edge1 + edge2, origin + edge2.
struct GlyphQuad {
    Vec2 origin;
    Vec2 edge1;  // the width along the text direction
    Vec2 edge2;  // the height along the line-down direction
    int32_t textureId = -1;
    // The glyph whose texture rectangle is drawn; null for an icon, which
    // is drawn with its whole texture.
    const Glyph* glyph = nullptr;
};

// Places the whole block; lines always start at the block's left edge. Any
// other value puts the first line's pen at the point (width, height).
enum class TextAlign : uint32_t {
    TopLeft = 0,
    TopRight = 1,
    BottomLeft = 2,
    BottomRight = 3,
    Center = 4,
};

}  // namespace game
