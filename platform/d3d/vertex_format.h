// Where each component of a fixed-function vertex lies: position (three
// floats), normal (three floats), diffuse colour (one 0xAARRGGBB word), then
// the texture-coordinate pairs, packed in that order.
#pragma once

#include <cstdint>

namespace d3d {

inline constexpr uint32_t kTexCoordPairBytes = 8;

struct VertexLayout {
    uint32_t stride = 0;
    int32_t position = -1;  // byte offsets, -1 when the component is absent
    int32_t normal = -1;
    int32_t diffuse = -1;
    uint32_t texcoord_sets = 0;
    uint32_t texcoord = 0;  // offset of the first pair

    bool operator==(const VertexLayout&) const = default;
};

// Texture-coordinate counts above kMaxTexCoordSets are held to it.
VertexLayout DescribeFvf(uint32_t fvf);

}  // namespace d3d
