#include "platform/d3d/resource.h"

#include <algorithm>
#include <bit>
#include <new>
#include <vector>

#include "platform/d3d/device.h"
#include "platform/d3d/format.h"
#include "platform/d3d/shader.h"

namespace d3d {

namespace {

// A texture the library made, with its own texel storage.
struct OwnedTexture : D3DTexture {
    std::vector<uint8_t> storage;
};

bool UsableSize(uint32_t width, uint32_t height) {
    return width > 0 && height > 0 && width <= kMaxTextureDimension &&
           height <= kMaxTextureDimension;
}

uint32_t FullChainLevels(uint32_t width, uint32_t height) {
    return static_cast<uint32_t>(std::bit_width(std::max(width, height)));
}

void DestroyLibraryObject(D3DResource* resource) {
    switch (resource->common & kResourceTypeMask) {
        case kResourceTypeTexture:
            delete static_cast<OwnedTexture*>(resource);
            break;
        case kResourceTypeSurface: {
            auto* surface = static_cast<D3DSurface*>(resource);
            if (surface->texture) D3DResource_Release(surface->texture);
            delete surface;
            break;
        }
        case kResourceTypeVertexShader:
        case kResourceTypePixelShader:
            delete static_cast<D3DShader*>(resource);
            break;
        default:
            break;
    }
}

}  // namespace

void XGSetTextureHeader(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                        uint32_t format, uint32_t /*pool*/, uint32_t /*base_offset*/,
                        uint32_t /*mip_offset*/, uint32_t /*pitch*/, D3DTexture* header,
                        uint32_t* base_size, uint32_t* mip_size) {
    if (!header) return;
    const bool usable = UsableSize(width, height) && DescribeFormat(format).has_value();
    header->common = kResourceTypeTexture;
    header->reference_count = 1;
    header->width = width;
    header->height = height;
    header->levels = usable ? (levels == 0 ? FullChainLevels(width, height)
                                           : std::min(levels, FullChainLevels(width, height)))
                            : 0;
    header->usage = usage;
    header->format = format;
    header->pitch = usable ? static_cast<uint32_t>(RowPitch(format, width)) : 0;
    header->texels = nullptr;
    if (base_size)
        *base_size = usable ? static_cast<uint32_t>(LevelSize(format, width, height)) : 0;
    if (mip_size) *mip_size = 0;
    // A header filled again describes another texture.
    ForgetDeviceObject(header);
}

void XGOffsetResourceAddress(D3DTexture* header, void* address) {
    if (header) header->texels = static_cast<uint8_t*>(address);
}

D3DSurface* D3DDevice_CreateResourceB(uint32_t width, uint32_t height, uint32_t format,
                                      uint32_t /*multisample*/, const uint32_t* /*parameters*/) {
    if (!UsableSize(width, height) || !DescribeFormat(format)) return nullptr;
    auto* surface = new (std::nothrow) D3DSurface;
    if (!surface) return nullptr;
    surface->common = kResourceTypeSurface | kResourceLibraryMade;
    surface->reference_count = 1;
    surface->width = width;
    surface->height = height;
    surface->format = format;
    surface->pitch = static_cast<uint32_t>(RowPitch(format, width));
    return surface;
}

int32_t D3DDevice_CreateTexture(D3DDevice* /*device*/, uint32_t width, uint32_t height,
                                uint32_t levels, uint32_t usage, uint32_t format, uint32_t pool,
                                D3DTexture** texture) {
    if (!texture) return kErrorInvalidCall;
    *texture = nullptr;
    if (!UsableSize(width, height) || !DescribeFormat(format)) return kErrorInvalidCall;
    auto* owned = new (std::nothrow) OwnedTexture;
    if (!owned) return kErrorOutOfMemory;
    uint32_t size = 0;
    XGSetTextureHeader(width, height, levels, usage, format, pool, 0, 0, 0, owned, &size, nullptr);
    try {
        owned->storage.assign(size, 0);
    } catch (const std::bad_alloc&) {
        delete owned;
        return kErrorOutOfMemory;
    }
    owned->common |= kResourceLibraryMade;
    owned->texels = owned->storage.data();
    *texture = owned;
    return kOk;
}

D3DSurface* D3DTexture_GetSurfaceLevel(D3DTexture* texture, uint32_t level) {
    if (!texture || level != 0 || !texture->texels || texture->pitch == 0) return nullptr;
    auto* surface = new (std::nothrow) D3DSurface;
    if (!surface) return nullptr;
    surface->common = kResourceTypeSurface | kResourceLibraryMade;
    surface->reference_count = 1;
    surface->width = texture->width;
    surface->height = texture->height;
    surface->format = texture->format;
    surface->pitch = texture->pitch;
    surface->texels = texture->texels;
    surface->texture = texture;
    D3DResource_AddRef(texture);
    return surface;
}

void D3DResource_AddRef(D3DResource* resource) {
    if (resource) resource->reference_count.fetch_add(1, std::memory_order_relaxed);
}

uint32_t D3DResource_Release(D3DResource* resource) {
    if (!resource) return 0;
    // Never below zero: a release too many is ignored, as a plain count did.
    uint32_t count = resource->reference_count.load(std::memory_order_relaxed);
    do {
        if (count == 0) return 0;
    } while (!resource->reference_count.compare_exchange_weak(
        count, count - 1, std::memory_order_acq_rel, std::memory_order_relaxed));
    const uint32_t remaining = count - 1;
    if (remaining != 0) return remaining;
    ForgetDeviceObject(resource);
    if (resource->common & kResourceLibraryMade) DestroyLibraryObject(resource);
    return remaining;
}

void D3DResource_BlockUntilNotBusy(D3DResource* resource) {
    // The device reads texels only while it draws, on the presenting thread,
    // so nothing is in flight here; its GL copy goes at the next present.
    if (resource) ForgetDeviceObject(resource);
}

}  // namespace d3d
