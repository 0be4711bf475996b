#include "platform/d3dx/image_file.h"

#include <cstring>

#include "platform/d3d/format.h"
#include "platform/d3d/gpu_ranges.h"
#include "platform/d3dx/d3dx_constants.h"
#include "platform/d3dx/texel_convert.h"

namespace d3dx {

namespace {

constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kJpegSignature[] = {0xFF, 0xD8, 0xFF};
constexpr uint8_t kDdsSignature[] = {'D', 'D', 'S', ' '};

template <size_t N>
bool StartsWith(std::span<const uint8_t> file, const uint8_t (&signature)[N]) {
    return file.size() >= N && std::memcmp(file.data(), signature, N) == 0;
}

// [x, x + w) x [y, y + h) of a rectangle inside width x height; null = all.
bool Resolve(const D3DXRect* rect, uint32_t width, uint32_t height, uint32_t& x, uint32_t& y,
             uint32_t& w, uint32_t& h) {
    if (!rect) {
        x = y = 0;
        w = width;
        h = height;
        return true;
    }
    if (rect->left < 0 || rect->top < 0 || rect->right <= rect->left || rect->bottom <= rect->top ||
        static_cast<uint32_t>(rect->right) > width ||
        static_cast<uint32_t>(rect->bottom) > height) {
        return false;
    }
    x = static_cast<uint32_t>(rect->left);
    y = static_cast<uint32_t>(rect->top);
    w = static_cast<uint32_t>(rect->right - rect->left);
    h = static_cast<uint32_t>(rect->bottom - rect->top);
    return true;
}

std::span<const uint8_t> Bytes(const void* data, uint32_t size) {
    return {static_cast<const uint8_t*>(data), size};
}

}  // namespace

bool ImageSizeAllowed(uint64_t width, uint64_t height) {
    return width > 0 && height > 0 && width <= kMaxImageDimension && height <= kMaxImageDimension &&
           width * height <= kMaxImagePixels;
}

int32_t ReadImageInfo(std::span<const uint8_t> file, D3DXImageInfo& info) {
    if (StartsWith(file, kDdsSignature)) return ReadDdsInfo(file, info);
    if (StartsWith(file, kPngSignature)) return ReadPngInfo(file, info);
    if (StartsWith(file, kJpegSignature)) return ReadJpegInfo(file, info);
    return kErrorInvalidData;
}

int32_t DecodeImage(std::span<const uint8_t> file, DecodedImage& image) {
    if (StartsWith(file, kDdsSignature)) return DecodeDds(file, image);
    if (StartsWith(file, kPngSignature)) return DecodePng(file, image);
    if (StartsWith(file, kJpegSignature)) return DecodeJpeg(file, image);
    return kErrorInvalidData;
}

int32_t D3DXGetImageInfoFromFileInMemory(const void* data, uint32_t size, D3DXImageInfo* info) {
    if (!data || size == 0 || !info) return kErrorInvalidCall;
    return ReadImageInfo(Bytes(data, size), *info);
}

int32_t D3DXLoadSurfaceFromFileInMemory(d3d::D3DSurface* surface, const void* palette,
                                        const D3DXRect* dest_rect, const void* data, uint32_t size,
                                        const D3DXRect* src_rect, uint32_t /*filter*/,
                                        uint32_t color_key, D3DXImageInfo* src_info) {
    if (!surface || !surface->texels || !data || size == 0) return kErrorInvalidCall;
    if (palette || color_key != 0) return kErrorNotAvailable;
    DecodedImage image;
    if (const int32_t result = DecodeImage(Bytes(data, size), image); result != kOk) return result;
    uint32_t sx, sy, sw, sh, dx, dy, dw, dh;
    if (!Resolve(src_rect, image.info.Width, image.info.Height, sx, sy, sw, sh) ||
        !Resolve(dest_rect, surface->width, surface->height, dx, dy, dw, dh) || sw != dw ||
        sh != dh) {
        return kErrorInvalidCall;
    }
    const TexelTarget target{surface->texels, surface->pitch, surface->format};
    const int32_t result = CopyImageRect(image, sx, sy, target, dx, dy, sw, sh);
    if (result != kOk) return result;
    // The surface may belong to a texture the device has already uploaded.
    d3d::D3DDevice_InvalidateGpuRange(
        nullptr, surface->texels, surface->pitch * d3d::RowCount(surface->format, surface->height),
        0);
    if (src_info) *src_info = image.info;
    return kOk;
}

int32_t D3DXCreateTextureFromFileInMemoryEx(d3d::D3DDevice* device, const void* data, uint32_t size,
                                            uint32_t width, uint32_t height, uint32_t mip_levels,
                                            uint32_t usage, uint32_t format, uint32_t pool,
                                            uint32_t /*filter*/, uint32_t /*mip_filter*/,
                                            uint32_t color_key, D3DXImageInfo* src_info,
                                            void* palette, d3d::D3DTexture** texture) {
    if (!texture) return kErrorInvalidCall;
    *texture = nullptr;
    if (!data || size == 0) return kErrorInvalidCall;
    if (palette || color_key != 0) return kErrorNotAvailable;
    DecodedImage image;
    if (const int32_t result = DecodeImage(Bytes(data, size), image); result != kOk) return result;
    const auto from_file = [](uint32_t v) {
        return v == 0 || v == kDefault || v == kDefaultNonPow2;
    };
    if ((!from_file(width) && width != image.info.Width) ||
        (!from_file(height) && height != image.info.Height)) {
        return kErrorNotAvailable;
    }
    const uint32_t texture_format =
        (format == kFormatUnknown || format == kDefault) ? image.info.Format : format;
    const uint32_t levels = (mip_levels == kDefault) ? 0 : mip_levels;
    d3d::D3DTexture* made = nullptr;
    if (const int32_t result =
            d3d::D3DDevice_CreateTexture(device, image.info.Width, image.info.Height, levels, usage,
                                         texture_format, pool, &made);
        result != kOk) {
        return result;
    }
    const TexelTarget target{made->texels, made->pitch, made->format};
    const int32_t result =
        CopyImageRect(image, 0, 0, target, 0, 0, image.info.Width, image.info.Height);
    if (result != kOk) {
        d3d::D3DResource_Release(made);
        return result;
    }
    if (src_info) *src_info = image.info;
    *texture = made;
    return kOk;
}

}  // namespace d3dx
