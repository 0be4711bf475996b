#include "game/ui/color_to_argb.h"

#include <cmath>

#include "game/ui/ui_constants.h"

namespace game {

namespace {

uint32_t PackChannel(float v) {
    // Tested before any conversion: a NaN converted to an integer is undefined.
    if (std::isnan(v)) return 0;
    if (v <= 0.0f) v = 0.0f;
    if (v >= 1.0f) v = 1.0f;
    const auto n = static_cast<int32_t>(v * kColorChannelScale);
    if (n < 0) return 0;
    if (n > kColorChannelClampAbove) return kColorChannelMax;
    return static_cast<uint32_t>(n);
}

}  // namespace

uint32_t ColorToArgb(const Vec4& c) {
    const uint32_t alpha = PackChannel(c.w);
    const uint32_t red = PackChannel(c.x);
    const uint32_t green = PackChannel(c.y);
    const uint32_t blue = PackChannel(c.z);
    return (alpha << 24) | (red << 16) | (green << 8) | blue;
}

}  // namespace game
