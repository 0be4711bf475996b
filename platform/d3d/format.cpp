#include "platform/d3d/format.h"

#include "platform/d3d/d3d_constants.h"

namespace d3d {

namespace {

constexpr uint32_t kBlockSide = 4;

struct FormatEntry {
    uint32_t code;
    FormatInfo info;
};

constexpr FormatEntry kFormats[] = {
    {kFormatL8, {TexelKind::kL8, 1, false}},
    {kFormatA8L8, {TexelKind::kA8L8, 2, false}},
    {kFormatL16, {TexelKind::kL16, 2, false}},
    {kFormatD24S8, {TexelKind::kD24, 3, false}},
    {kFormatA8R8G8B8, {TexelKind::kA8R8G8B8, 4, false}},
    {kFormatLinA8R8G8B8, {TexelKind::kA8R8G8B8, 4, false}},
    {kFormatA8B8G8R8, {TexelKind::kA8B8G8R8, 4, false}},
    {kFormatLinA8B8G8R8, {TexelKind::kA8B8G8R8, 4, false}},
    {kFormatX8R8G8B8, {TexelKind::kX8R8G8B8, 4, false}},
    {kFormatLinX8R8G8B8, {TexelKind::kX8R8G8B8, 4, false}},
    {kFormatX8B8G8R8, {TexelKind::kX8B8G8R8, 4, false}},
    {kFormatLinX8B8G8R8, {TexelKind::kX8B8G8R8, 4, false}},
    {kFormatDXT1, {TexelKind::kDXT1, 8, true}},
    {kFormatDXT3, {TexelKind::kDXT3, 16, true}},
    {kFormatDXT5, {TexelKind::kDXT5, 16, true}},
};

}  // namespace

std::optional<FormatInfo> DescribeFormat(uint32_t gpu_format) {
    for (const FormatEntry& entry : kFormats) {
        if (LinearFormat(entry.code) == LinearFormat(gpu_format)) return entry.info;
    }
    return std::nullopt;
}

uint64_t RowPitch(uint32_t gpu_format, uint32_t width) {
    const auto info = DescribeFormat(gpu_format);
    if (!info) return 0;
    const uint64_t elements =
        info->compressed ? (uint64_t{width} + kBlockSide - 1) / kBlockSide : uint64_t{width};
    return elements * info->bytes_per_element;
}

uint32_t RowCount(uint32_t gpu_format, uint32_t height) {
    const auto info = DescribeFormat(gpu_format);
    if (!info) return 0;
    return info->compressed
               ? static_cast<uint32_t>((uint64_t{height} + kBlockSide - 1) / kBlockSide)
               : height;
}

uint64_t LevelSize(uint32_t gpu_format, uint32_t width, uint32_t height) {
    return RowPitch(gpu_format, width) * RowCount(gpu_format, height);
}

uint32_t LinearFormat(uint32_t gpu_format) { return gpu_format & ~kFormatTiledBit; }

std::span<const uint8_t> LinearLevelTexels(uint32_t gpu_format, const uint8_t* texels,
                                           uint32_t width, uint32_t height) {
    if (!texels) return {};
    return {texels, static_cast<size_t>(LevelSize(gpu_format, width, height))};
}

}  // namespace d3d
