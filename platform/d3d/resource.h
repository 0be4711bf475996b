// Texture headers, surfaces and their release: the library's resource objects.
// A texture header describes texels that live elsewhere (game memory, or the
// library's own storage for textures it makes) in the linear layout of
// format.h; only the top level is stored, a full chain is built from it when
// the texture is uploaded. The GPU objects behind a resource belong to the
// device and are made when it uploads.
//
// Every call here may come from any thread (loader threads make and release
// textures while the game thread draws): reference counts are atomic, and a
// release never touches GL itself but hands the device's GL objects to the
// presenting thread, which deletes them (device.h, ForgetDeviceObject).
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/d3d/d3d_constants.h"

namespace d3d {

struct D3DDevice;  // the graphics device; made by device creation

struct D3DResource {
    uint32_t common = 0;  // type and kResourceLibraryMade
    std::atomic<uint32_t> reference_count{0};
};
static_assert(sizeof(std::atomic<uint32_t>) == sizeof(uint32_t));

// Fits the header space the game reserves (kTextureHeaderSize).
struct D3DTexture : D3DResource {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t levels = 0;  // levels the sampler may use; storage holds level 0 only
    uint32_t usage = 0;
    uint32_t format = 0;
    uint32_t pitch = 0;         // bytes per row of the layout, 0 when the header is unusable
    uint8_t* texels = nullptr;  // level 0
};
static_assert(sizeof(D3DTexture) <= kTextureHeaderSize);

// A rectangle of texels: a level of a texture, or a render target the device
// draws into (no texel memory of its own: `texels` is null).
struct D3DSurface : D3DResource {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t format = 0;
    uint32_t pitch = 0;
    uint8_t* texels = nullptr;
    D3DTexture* texture = nullptr;  // the texture this is a level of, referenced
};

// Fills a header for width x height texels of `format`. `levels` 0 asks for a
// full chain. Sizes larger than kMaxTextureDimension, zero sizes and unknown
// formats give a header with pitch 0, which no upload reads. `base_size` (when
// given) receives the bytes of level 0; `mip_size` receives 0.
void XGSetTextureHeader(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                        uint32_t format, uint32_t pool, uint32_t base_offset, uint32_t mip_offset,
                        uint32_t pitch, D3DTexture* header, uint32_t* base_size,
                        uint32_t* mip_size);

// Points a texture header at its texel memory.
void XGOffsetResourceAddress(D3DTexture* header, void* address);

// A render-target surface; null for an unusable size or format.
D3DSurface* D3DDevice_CreateResourceB(uint32_t width, uint32_t height, uint32_t format,
                                      uint32_t multisample, const uint32_t* parameters);

// A texture whose texels the library allocates (zeroed); `device` may be null.
int32_t D3DDevice_CreateTexture(D3DDevice* device, uint32_t width, uint32_t height, uint32_t levels,
                                uint32_t usage, uint32_t format, uint32_t pool,
                                D3DTexture** texture);

// The surface of one level (only level 0 has storage); it references the
// texture until released. Null for other levels or a header without texels.
D3DSurface* D3DTexture_GetSurfaceLevel(D3DTexture* texture, uint32_t level);

// Drops one reference; an object the library made is destroyed at zero, a
// header the game owns is never freed here. Returns the remaining count.
uint32_t D3DResource_Release(D3DResource* resource);

void D3DResource_AddRef(D3DResource* resource);

// Waits until the device no longer reads the resource, and lets the device
// forget what it made for it: the game frees the headers it owns right after.
void D3DResource_BlockUntilNotBusy(D3DResource* resource);

}  // namespace d3d
