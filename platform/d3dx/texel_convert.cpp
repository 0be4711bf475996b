#include "platform/d3dx/texel_convert.h"

#include <cstring>
#include <new>
#include <vector>

#include "platform/d3d/dxt.h"
#include "platform/d3d/format.h"
#include "platform/d3dx/d3dx_constants.h"

namespace d3dx {

namespace {

using d3d::TexelKind;
constexpr uint32_t kBlock = 4;

uint32_t Luminance(uint32_t argb) {
    const uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return (r * 77 + g * 150 + b * 29) >> 8;
}

// The whole image as 0xAARRGGBB words.
bool ToArgb(const DecodedImage& image, std::vector<uint32_t>& argb) {
    const auto info = d3d::DescribeFormat(image.info.Format);
    if (!info) return false;
    const uint64_t count = uint64_t{image.info.Width} * image.info.Height;
    argb.resize(count);
    if (info->compressed) {
        return d3d::DecompressBlocks(image.info.Format, image.texels, image.info.Width,
                                     image.info.Height, argb);
    }
    const uint8_t* src = image.texels.data();
    for (uint64_t i = 0; i < count; ++i) {
        switch (info->kind) {
            case TexelKind::kL8:
                argb[i] = 0xFF000000u | src[i] * 0x010101u;
                break;
            case TexelKind::kA8L8:
                argb[i] = uint32_t{src[2 * i + 1]} << 24 | src[2 * i] * 0x010101u;
                break;
            case TexelKind::kA8R8G8B8:
            case TexelKind::kX8R8G8B8:
                std::memcpy(&argb[i], src + 4 * i, 4);
                if (info->kind == TexelKind::kX8R8G8B8) argb[i] |= 0xFF000000u;
                break;
            default:
                return false;
        }
    }
    return true;
}

bool StoreArgb(uint32_t argb, TexelKind kind, uint8_t* dst) {
    const uint32_t swapped = (argb & 0xFF00FF00u) | (argb >> 16 & 0xFF) | (argb & 0xFF) << 16;
    uint32_t word = 0;
    switch (kind) {
        case TexelKind::kL8:
            dst[0] = static_cast<uint8_t>(Luminance(argb));
            return true;
        case TexelKind::kA8L8:
            dst[0] = static_cast<uint8_t>(Luminance(argb));
            dst[1] = static_cast<uint8_t>(argb >> 24);
            return true;
        case TexelKind::kA8R8G8B8:
            word = argb;
            break;
        case TexelKind::kX8R8G8B8:
            word = argb | 0xFF000000u;
            break;
        case TexelKind::kA8B8G8R8:
            word = swapped;
            break;
        case TexelKind::kX8B8G8R8:
            word = swapped | 0xFF000000u;
            break;
        default:
            return false;
    }
    std::memcpy(dst, &word, 4);
    return true;
}

int32_t CopyBlocks(const DecodedImage& image, uint32_t src_x, uint32_t src_y,
                   const TexelTarget& target, uint32_t dst_x, uint32_t dst_y, uint32_t width,
                   uint32_t height) {
    const bool aligned = src_x % kBlock == 0 && src_y % kBlock == 0 && dst_x % kBlock == 0 &&
                         dst_y % kBlock == 0 &&
                         (width % kBlock == 0 || src_x + width == image.info.Width) &&
                         (height % kBlock == 0 || src_y + height == image.info.Height);
    if (!aligned) return kErrorInvalidCall;
    const auto info = d3d::DescribeFormat(image.info.Format);
    const uint64_t src_pitch = d3d::RowPitch(image.info.Format, image.info.Width);
    const uint64_t row_bytes = d3d::RowPitch(image.info.Format, width);
    const uint32_t rows = d3d::RowCount(image.info.Format, height);
    for (uint32_t row = 0; row < rows; ++row) {
        const uint8_t* src = image.texels.data() + (src_y / kBlock + row) * src_pitch +
                             uint64_t{src_x / kBlock} * info->bytes_per_element;
        uint8_t* dst = target.texels + (uint64_t{dst_y / kBlock} + row) * target.pitch +
                       uint64_t{dst_x / kBlock} * info->bytes_per_element;
        std::memcpy(dst, src, row_bytes);
    }
    return kOk;
}

}  // namespace

int32_t CopyImageRect(const DecodedImage& image, uint32_t src_x, uint32_t src_y,
                      const TexelTarget& target, uint32_t dst_x, uint32_t dst_y, uint32_t width,
                      uint32_t height) {
    const auto dst_info = d3d::DescribeFormat(target.format);
    if (!dst_info) return kErrorInvalidCall;
    if (dst_info->compressed) {
        if (target.format != image.info.Format) return kErrorNotAvailable;
        return CopyBlocks(image, src_x, src_y, target, dst_x, dst_y, width, height);
    }
    std::vector<uint32_t> argb;
    try {
        if (!ToArgb(image, argb)) return kErrorNotAvailable;
    } catch (const std::bad_alloc&) {
        return kErrorOutOfMemory;
    }
    for (uint32_t y = 0; y < height; ++y) {
        const uint32_t* src = argb.data() + uint64_t{src_y + y} * image.info.Width + src_x;
        uint8_t* dst = target.texels + uint64_t{dst_y + y} * target.pitch +
                       uint64_t{dst_x} * dst_info->bytes_per_element;
        for (uint32_t x = 0; x < width; ++x) {
            if (!StoreArgb(src[x], dst_info->kind,
                           dst + uint64_t{x} * dst_info->bytes_per_element)) {
                return kErrorNotAvailable;
            }
        }
    }
    return kOk;
}

}  // namespace d3dx
