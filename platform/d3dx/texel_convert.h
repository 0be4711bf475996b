// Copies a rectangle of a decoded image into texel memory of another format.
#pragma once

#include <cstdint>

#include "platform/d3dx/image_reader.h"

namespace d3dx {

struct TexelTarget {
    uint8_t* texels;
    uint32_t pitch;
    uint32_t format;
};

// Copies width x height texels from (src_x, src_y) of `image` to (dst_x,
// dst_y) of `target`; the caller has checked both rectangles. Block forms
// copy whole blocks and need offsets and sizes on 4-texel boundaries (sizes
// may end at the image's edge).
int32_t CopyImageRect(const DecodedImage& image, uint32_t src_x, uint32_t src_y,
                      const TexelTarget& target, uint32_t dst_x, uint32_t dst_y, uint32_t width,
                      uint32_t height);

}  // namespace d3dx
