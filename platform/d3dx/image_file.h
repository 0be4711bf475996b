// The extension library's image calls: describe an image file held in memory,
// decode it into a surface, or make a texture from it. Images are copied at
// their own size (no scaling); the rectangles, when given, must have equal
// sizes and lie inside the image and the surface.
#pragma once

#include <cstdint>

#include "platform/d3d/resource.h"
#include "platform/d3dx/image_reader.h"

namespace d3dx {

struct D3DXRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

int32_t D3DXGetImageInfoFromFileInMemory(const void* data, uint32_t size, D3DXImageInfo* info);

// Decodes the image into `surface`, converting to the surface's format (a
// block-compressed surface takes only blocks of the same form). `palette`
// must be null and `color_key` 0; `filter` is ignored since nothing scales.
int32_t D3DXLoadSurfaceFromFileInMemory(d3d::D3DSurface* surface, const void* palette,
                                        const D3DXRect* dest_rect, const void* data, uint32_t size,
                                        const D3DXRect* src_rect, uint32_t filter,
                                        uint32_t color_key, D3DXImageInfo* src_info);

// Makes a library texture of the image's size (width and height must be 0,
// kDefault, kDefaultNonPow2 or the image's own) in `format` (kFormatUnknown or
// kDefault: the image's format) and decodes the image into it.
int32_t D3DXCreateTextureFromFileInMemoryEx(d3d::D3DDevice* device, const void* data, uint32_t size,
                                            uint32_t width, uint32_t height, uint32_t mip_levels,
                                            uint32_t usage, uint32_t format, uint32_t pool,
                                            uint32_t filter, uint32_t mip_filter,
                                            uint32_t color_key, D3DXImageInfo* src_info,
                                            void* palette, d3d::D3DTexture** texture);

}  // namespace d3dx
