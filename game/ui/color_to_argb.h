// ColorToArgb: packs a float colour (red, green, blue, alpha in x, y, z, w)
// into the 32-bit A8R8G8B8 word the draw commands carry. Each channel is
// clamped to [0, 1], scaled and truncated; a channel that is not a number
// packs as 0.
#pragma once

#include <cstdint>

#include "game/engine/math/vec4.h"

namespace game {

uint32_t ColorToArgb(const Vec4& c);

}  // namespace game
