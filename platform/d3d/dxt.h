// CPU decompression of the three block-compressed forms, for drivers without
// S3TC. Blocks are kept as the DDS file stores them: 16-bit colours and index
// words little-endian, blocks in rows of ceil(width / 4).
#pragma once

#include <cstdint>
#include <span>

namespace d3d {

// Decompresses `blocks` (a level of width x height texels in `gpu_format`,
// one of the DXT codes) into `argb`: one 0xAARRGGBB word per texel, rows of
// `width`. False when the format is not block-compressed or a span is too short.
bool DecompressBlocks(uint32_t gpu_format, std::span<const uint8_t> blocks, uint32_t width,
                      uint32_t height, std::span<uint32_t> argb);

}  // namespace d3d
