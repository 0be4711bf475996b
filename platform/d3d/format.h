// The linear texel layout this library uses for every GPU format code: rows of
// texels (or of 4x4 blocks for the block-compressed forms) packed without
// padding, top row first. Multi-byte texels are host-order words:
// A8R8G8B8 is the 32-bit word 0xAARRGGBB, A8L8 the 16-bit word 0xAALL.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace d3d {

enum class TexelKind : uint32_t {
    kL8,
    kA8L8,
    kL16,
    kD24,  // depth only; the stencil of the GPU format is not kept in texel memory
    kA8R8G8B8,
    kA8B8G8R8,
    kX8R8G8B8,
    kX8B8G8R8,
    kDXT1,
    kDXT3,
    kDXT5,
};

struct FormatInfo {
    TexelKind kind;
    uint32_t bytes_per_element;  // one texel, or one 4x4 block when compressed
    bool compressed;
};

// Either variant of a format, tiled or linear, has the same description.
std::optional<FormatInfo> DescribeFormat(uint32_t gpu_format);
// The format code with the tiled bit cleared.
uint32_t LinearFormat(uint32_t gpu_format);

// Bytes of one row of texels (one row of blocks when compressed); 0 for an
// unknown format.
uint64_t RowPitch(uint32_t gpu_format, uint32_t width);
// Rows of the layout: height, or height in blocks when compressed.
uint32_t RowCount(uint32_t gpu_format, uint32_t height);
// Bytes of one level of width x height texels; 0 for an unknown format.
uint64_t LevelSize(uint32_t gpu_format, uint32_t width, uint32_t height);

// The one place that decides the layout of the texels a texture upload reads:
// level 0 of width x height texels at `texels`, returned in the linear layout
// above. Texels are kept linear, and the console's tiled codes (bit 8) are
// read as linear too: no description of the tiled layout is available, so a
// tiled texture from the console's own data shows scrambled. An untiler
// replaces this function. Empty for an unknown format or no texels.
std::span<const uint8_t> LinearLevelTexels(uint32_t gpu_format, const uint8_t* texels,
                                           uint32_t width, uint32_t height);

}  // namespace d3d
