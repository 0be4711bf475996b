// Everything the game sets on the device between draws, kept whether or not a
// graphics system renders it: render states in the device's numbering, the
// vertex format, viewport, bound textures and shaders, sampler states and the
// float constant store. The renderer reads it when it draws.
#pragma once

#include <array>
#include <cstdint>

#include "platform/d3d/d3d_constants.h"
#include "platform/d3d/shader_constants.h"

namespace d3d {

struct D3DTexture;
struct D3DShader;

struct D3DViewport {
    uint32_t X = 0;
    uint32_t Y = 0;
    uint32_t Width = 0;
    uint32_t Height = 0;
    float MinZ = 0.0f;
    float MaxZ = 1.0f;
};

struct SamplerState {
    uint32_t min_filter = kFilterLinear;
    uint32_t mag_filter = kFilterLinear;
    uint32_t mip_filter = kMipFilterPoint;
    uint32_t address_u = kAddressWrap;
    uint32_t address_v = kAddressWrap;
    uint32_t address_w = kAddressWrap;

    bool operator==(const SamplerState&) const = default;
};

struct DeviceState {
    bool z_enable = true;
    bool z_write_enable = true;
    uint32_t z_func = kCmpLessEqual;
    bool alpha_blend_enable = false;
    uint32_t src_blend = kBlendOne;
    uint32_t dest_blend = kBlendZero;
    bool alpha_test_enable = false;
    uint32_t alpha_func = kCmpAlways;
    uint32_t alpha_ref = 0;
    // Cull mode in the low bits, fill mode above (kCullMask, kFillShift).
    uint32_t rasterizer = kCullCounterClockwise;
    uint32_t fvf = 0;
    D3DViewport viewport;
    std::array<D3DTexture*, kSamplerStages> textures{};  // referenced while bound
    std::array<SamplerState, kSamplerStages> samplers{};
    D3DShader* vertex_shader = nullptr;  // referenced while bound
    D3DShader* pixel_shader = nullptr;
    ShaderConstantStore constants;

    uint32_t cull_mode() const { return rasterizer & kCullMask; }
    uint32_t fill_mode() const { return rasterizer >> kFillShift; }
};

}  // namespace d3d
