#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#include "platform/d3d/format.h"
#include "platform/d3dx/d3dx_constants.h"
#include "platform/d3dx/image_reader.h"
#include "runtime/guest/byte_order.h"

namespace d3dx {

namespace {

// File layout: "DDS ", then a 124-byte header whose pixel format block is 32
// bytes; all words little-endian.
constexpr uint32_t kMagic = 0x20534444;  // "DDS "
constexpr uint32_t kHeaderSize = 124;
constexpr uint32_t kPixelFormatSize = 32;
constexpr size_t kDataOffset = 4 + kHeaderSize;
constexpr uint32_t kFlagDepth = 0x800000;
constexpr uint32_t kFlagMipCount = 0x20000;
constexpr uint32_t kPfAlphaPixels = 0x1;
constexpr uint32_t kPfAlpha = 0x2;
constexpr uint32_t kPfFourCC = 0x4;
constexpr uint32_t kPfRgb = 0x40;
constexpr uint32_t kPfLuminance = 0x20000;
constexpr uint32_t kCaps2Cube = 0x200;
constexpr uint32_t kCaps2Volume = 0x200000;

constexpr uint32_t FourCC(const char (&s)[5]) {
    return uint32_t(uint8_t(s[0])) | uint32_t(uint8_t(s[1])) << 8 | uint32_t(uint8_t(s[2])) << 16 |
           uint32_t(uint8_t(s[3])) << 24;
}

// Callers check the size first.
uint32_t Word(std::span<const uint8_t> file, size_t offset) {
    return kiv::guest::ReadLE32(file.data() + offset);
}

struct DdsHeader {
    uint32_t flags, height, width, depth, mip_count;
    uint32_t pf_flags, four_cc, bit_count, masks[4];  // r, g, b, a
    uint32_t caps2;
};

// How the top level is stored and what it decodes to.
enum class Source { kBlocks, kL8, kA8L8, kMasked };

struct Layout {
    Source source;
    uint32_t format;         // decoded GPU format
    uint32_t stored_format;  // format whose layout the file data has (masked: none)
};

bool ParseHeader(std::span<const uint8_t> file, DdsHeader& h) {
    if (file.size() < kDataOffset || Word(file, 0) != kMagic || Word(file, 4) != kHeaderSize ||
        Word(file, 76) != kPixelFormatSize) {
        return false;
    }
    h.flags = Word(file, 8);
    h.height = Word(file, 12);
    h.width = Word(file, 16);
    h.depth = Word(file, 24);
    h.mip_count = Word(file, 28);
    h.pf_flags = Word(file, 80);
    h.four_cc = Word(file, 84);
    h.bit_count = Word(file, 88);
    for (int i = 0; i < 4; ++i) h.masks[i] = Word(file, 92 + 4 * i);
    h.caps2 = Word(file, 112);
    return true;
}

bool ChooseLayout(const DdsHeader& h, Layout& layout) {
    if (h.pf_flags & kPfFourCC) {
        uint32_t format = 0;
        if (h.four_cc == FourCC("DXT1")) format = d3d::kFormatDXT1;
        if (h.four_cc == FourCC("DXT2") || h.four_cc == FourCC("DXT3")) format = d3d::kFormatDXT3;
        if (h.four_cc == FourCC("DXT4") || h.four_cc == FourCC("DXT5")) format = d3d::kFormatDXT5;
        if (format == 0) return false;
        layout = {Source::kBlocks, format, format};
        return true;
    }
    const bool has_alpha = (h.pf_flags & (kPfAlphaPixels | kPfAlpha)) && h.masks[3] != 0;
    if ((h.pf_flags & kPfLuminance) && h.bit_count == 8 && h.masks[0] == 0xFF && !has_alpha) {
        layout = {Source::kL8, d3d::kFormatL8, d3d::kFormatL8};
        return true;
    }
    if ((h.pf_flags & kPfLuminance) && h.bit_count == 16 && h.masks[0] == 0xFF &&
        h.masks[3] == 0xFF00) {
        layout = {Source::kA8L8, d3d::kFormatA8L8, d3d::kFormatA8L8};
        return true;
    }
    if (!(h.pf_flags & (kPfRgb | kPfLuminance | kPfAlpha))) return false;
    if (h.bit_count != 8 && h.bit_count != 16 && h.bit_count != 24 && h.bit_count != 32) {
        return false;
    }
    const uint32_t format = has_alpha ? d3d::kFormatA8R8G8B8 : d3d::kFormatX8R8G8B8;
    layout = {Source::kMasked, format, 0};
    return true;
}

uint64_t StoredSize(const DdsHeader& h, const Layout& layout) {
    if (layout.source == Source::kMasked) return uint64_t{h.width} * h.height * (h.bit_count / 8);
    return d3d::LevelSize(layout.stored_format, h.width, h.height);
}

// Scales the bits of `value` under `mask` to 0..255; a missing channel reads
// as `missing`.
uint32_t Channel(uint32_t value, uint32_t mask, uint32_t missing) {
    if (mask == 0) return missing;
    const uint32_t shift = static_cast<uint32_t>(std::countr_zero(mask));
    const uint64_t max = mask >> shift;
    // 64-bit product: a channel wider than 24 bits would wrap in 32.
    return static_cast<uint32_t>(uint64_t{(value & mask) >> shift} * 255 / max);
}

void ConvertMasked(const DdsHeader& h, const uint8_t* src, bool has_alpha, uint8_t* dst) {
    const uint32_t bytes = h.bit_count / 8;
    const bool luminance = (h.pf_flags & kPfLuminance) != 0;
    const uint64_t count = uint64_t{h.width} * h.height;
    for (uint64_t i = 0; i < count; ++i, src += bytes) {
        uint32_t v = 0;
        for (uint32_t b = 0; b < bytes; ++b) v |= uint32_t{src[b]} << (8 * b);
        const uint32_t r = Channel(v, h.masks[0], 0);
        const uint32_t g = luminance ? r : Channel(v, h.masks[1], 0);
        const uint32_t bl = luminance ? r : Channel(v, h.masks[2], 0);
        const uint32_t a = has_alpha ? Channel(v, h.masks[3], 255) : 255;
        const uint32_t word = a << 24 | r << 16 | g << 8 | bl;
        std::memcpy(dst + i * 4, &word, 4);
    }
}

int32_t Describe(std::span<const uint8_t> file, DdsHeader& h, Layout& layout, D3DXImageInfo& info) {
    if (!ParseHeader(file, h)) return kErrorInvalidData;
    if (!ImageSizeAllowed(h.width, h.height)) return kErrorInvalidData;
    if (!ChooseLayout(h, layout)) return kErrorInvalidData;
    if (file.size() - kDataOffset < StoredSize(h, layout)) return kErrorInvalidData;
    const bool volume = (h.caps2 & kCaps2Volume) && (h.flags & kFlagDepth);
    info.Width = h.width;
    info.Height = h.height;
    info.Depth = volume ? std::max(h.depth, 1u) : 1;
    info.MipLevels = (h.flags & kFlagMipCount) ? std::max(h.mip_count, 1u) : 1;
    info.Format = layout.format;
    info.ResourceType = volume                   ? kImageResourceVolume
                        : (h.caps2 & kCaps2Cube) ? kImageResourceCube
                                                 : kImageResourceTexture;
    info.ImageFileFormat = kImageFileDds;
    return kOk;
}

}  // namespace

int32_t ReadDdsInfo(std::span<const uint8_t> file, D3DXImageInfo& info) {
    DdsHeader h{};
    Layout layout{};
    return Describe(file, h, layout, info);
}

int32_t DecodeDds(std::span<const uint8_t> file, DecodedImage& image) {
    DdsHeader h{};
    Layout layout{};
    if (const int32_t result = Describe(file, h, layout, image.info); result != kOk) return result;
    const uint8_t* src = file.data() + kDataOffset;
    try {
        if (layout.source == Source::kMasked) {
            image.texels.resize(uint64_t{h.width} * h.height * 4);
            ConvertMasked(h, src, layout.format == d3d::kFormatA8R8G8B8, image.texels.data());
        } else {
            image.texels.assign(src, src + StoredSize(h, layout));
        }
    } catch (const std::bad_alloc&) {
        return kErrorOutOfMemory;
    }
    return kOk;
}

}  // namespace d3dx
