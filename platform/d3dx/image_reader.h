// Readers of the image files the game hands over in memory: DDS (with its
// block-compressed forms), PNG and JPEG. Each reads the description first and
// checks it against the size caps before it allocates texels; nothing in the
// file is trusted (sizes, counts, offsets are checked against what remains).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace d3dx {

struct D3DXImageInfo {
    uint32_t Width = 0;
    uint32_t Height = 0;
    uint32_t Depth = 0;
    uint32_t MipLevels = 0;
    uint32_t Format = 0;  // GPU format code of the texels as decoded
    uint32_t ResourceType = 0;
    uint32_t ImageFileFormat = 0;
};

// Top level of an image in the linear layout of `info.Format`: 0xAARRGGBB
// words for A8R8G8B8 and X8R8G8B8, blocks for the compressed forms.
struct DecodedImage {
    D3DXImageInfo info;
    std::vector<uint8_t> texels;
};

int32_t ReadImageInfo(std::span<const uint8_t> file, D3DXImageInfo& info);
int32_t DecodeImage(std::span<const uint8_t> file, DecodedImage& image);

// One per file form; used by the two functions above and by the fuzz targets.
int32_t ReadDdsInfo(std::span<const uint8_t> file, D3DXImageInfo& info);
int32_t DecodeDds(std::span<const uint8_t> file, DecodedImage& image);
int32_t ReadPngInfo(std::span<const uint8_t> file, D3DXImageInfo& info);
int32_t DecodePng(std::span<const uint8_t> file, DecodedImage& image);
int32_t ReadJpegInfo(std::span<const uint8_t> file, D3DXImageInfo& info);
int32_t DecodeJpeg(std::span<const uint8_t> file, DecodedImage& image);

// Whether a width x height image passes the caps.
bool ImageSizeAllowed(uint64_t width, uint64_t height);

}  // namespace d3dx
