#include "platform/d3d/dxt.h"

#include <array>

#include "platform/d3d/format.h"
#include "runtime/guest/byte_order.h"

namespace d3d {

namespace {

constexpr uint32_t kSide = 4;

struct Rgb {
    uint32_t r, g, b;
};

Rgb Expand565(uint32_t c) {
    const uint32_t r = (c >> 11) & 0x1F, g = (c >> 5) & 0x3F, b = c & 0x1F;
    return {(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
}

uint32_t Pack(Rgb c, uint32_t a) { return a << 24 | c.r << 16 | c.g << 8 | c.b; }

Rgb Mix(Rgb x, Rgb y, uint32_t wx, uint32_t wy) {
    const uint32_t sum = wx + wy;
    return {(x.r * wx + y.r * wy) / sum, (x.g * wx + y.g * wy) / sum, (x.b * wx + y.b * wy) / sum};
}

// Colour part of a block: 4 colours, or 3 and transparent black when the
// first endpoint is not greater and the block may use that mode (DXT1 only).
std::array<uint32_t, 16> DecodeColours(const uint8_t* block, bool allow_three_colour) {
    const uint32_t c0 = kiv::guest::ReadLE16(block), c1 = kiv::guest::ReadLE16(block + 2);
    const Rgb e0 = Expand565(c0), e1 = Expand565(c1);
    std::array<uint32_t, 4> palette{};
    palette[0] = Pack(e0, 255);
    palette[1] = Pack(e1, 255);
    if (c0 > c1 || !allow_three_colour) {
        palette[2] = Pack(Mix(e0, e1, 2, 1), 255);
        palette[3] = Pack(Mix(e0, e1, 1, 2), 255);
    } else {
        palette[2] = Pack(Mix(e0, e1, 1, 1), 255);
        palette[3] = 0;
    }
    const uint32_t indices = kiv::guest::ReadLE32(block + 4);
    std::array<uint32_t, 16> texels{};
    for (uint32_t i = 0; i < 16; ++i) texels[i] = palette[(indices >> (2 * i)) & 3];
    return texels;
}

std::array<uint32_t, 16> DecodeExplicitAlpha(const uint8_t* block) {
    std::array<uint32_t, 16> alpha{};
    for (uint32_t i = 0; i < 16; ++i) {
        const uint32_t nibble = (block[i / 2] >> ((i % 2) * 4)) & 0xF;
        alpha[i] = nibble * 17;
    }
    return alpha;
}

std::array<uint32_t, 16> DecodeInterpolatedAlpha(const uint8_t* block) {
    const uint32_t a0 = block[0], a1 = block[1];
    std::array<uint32_t, 8> palette{a0, a1};
    if (a0 > a1) {
        for (uint32_t i = 1; i < 7; ++i) palette[i + 1] = ((7 - i) * a0 + i * a1) / 7;
    } else {
        for (uint32_t i = 1; i < 5; ++i) palette[i + 1] = ((5 - i) * a0 + i * a1) / 5;
        palette[6] = 0;
        palette[7] = 255;
    }
    uint64_t bits = 0;
    for (uint32_t i = 0; i < 6; ++i) bits |= uint64_t{block[2 + i]} << (8 * i);
    std::array<uint32_t, 16> alpha{};
    for (uint32_t i = 0; i < 16; ++i) alpha[i] = palette[(bits >> (3 * i)) & 7];
    return alpha;
}

}  // namespace

bool DecompressBlocks(uint32_t gpu_format, std::span<const uint8_t> blocks, uint32_t width,
                      uint32_t height, std::span<uint32_t> argb) {
    const auto info = DescribeFormat(gpu_format);
    if (!info || !info->compressed) return false;
    if (blocks.size() < LevelSize(gpu_format, width, height)) return false;
    if (argb.size() < uint64_t{width} * height) return false;
    const uint64_t pitch = RowPitch(gpu_format, width);
    const uint32_t rows = RowCount(gpu_format, height);
    const uint32_t columns = static_cast<uint32_t>(pitch / info->bytes_per_element);
    for (uint32_t by = 0; by < rows; ++by) {
        for (uint32_t bx = 0; bx < columns; ++bx) {
            const uint8_t* block =
                blocks.data() + by * pitch + uint64_t{bx} * info->bytes_per_element;
            std::array<uint32_t, 16> texels{};
            if (info->kind == TexelKind::kDXT1) {
                texels = DecodeColours(block, true);
            } else {
                const auto alpha = info->kind == TexelKind::kDXT3 ? DecodeExplicitAlpha(block)
                                                                  : DecodeInterpolatedAlpha(block);
                texels = DecodeColours(block + 8, false);
                for (uint32_t i = 0; i < 16; ++i)
                    texels[i] = (texels[i] & 0xFFFFFF) | alpha[i] << 24;
            }
            for (uint32_t i = 0; i < 16; ++i) {
                const uint32_t x = bx * kSide + i % kSide, y = by * kSide + i / kSide;
                if (x < width && y < height) argb[uint64_t{y} * width + x] = texels[i];
            }
        }
    }
    return true;
}

}  // namespace d3d
