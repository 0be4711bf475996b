// The device's state calls: render states in the device's numbering
// (d3d_constants.h), sampler states, textures, shaders, the fixed-function
// vertex format, shader constants, and draws from game memory. A state takes
// effect for every later draw until it is changed. Every call accepts a null
// device and then does nothing.
#pragma once

#include <cstdint>

#include "platform/d3d/device.h"
#include "platform/d3d/shader.h"

namespace d3d {

void D3DDevice_SetRenderState_ZEnable(D3DDevice* device, uint32_t value);
void D3DDevice_SetRenderState_ZWriteEnable(D3DDevice* device, uint32_t value);
void D3DDevice_SetRenderState_ZFunc(D3DDevice* device, uint32_t value);
void D3DDevice_SetRenderState_AlphaBlendEnable(D3DDevice* device, uint32_t value);
void D3DDevice_SetRenderState_SrcBlend(D3DDevice* device, uint32_t value);
void D3DDevice_SetRenderState_DestBlend(D3DDevice* device, uint32_t value);
// Alpha test: a pixel is kept when (its alpha x 255) compares true with the
// reference (low 8 bits); drawn as a discard in the pixel stage.
void D3DDevice_SetRenderState_AlphaTestEnable(D3DDevice* device, uint32_t value);
void D3DDevice_SetRenderState_AlphaFunc(D3DDevice* device, uint32_t value);
void D3DDevice_SetRenderState_AlphaRef(D3DDevice* device, uint32_t value);
// Cull and fill mode are separate fields of one rasteriser state: setting one
// leaves the other.
void D3DDevice_SetRenderState_CullMode(D3DDevice* device, uint32_t value);
void D3DDevice_SetRenderState_FillMode(D3DDevice* device, uint32_t value);

void D3DDevice_SetSamplerState_MinFilter(D3DDevice* device, uint32_t sampler, uint32_t value);
void D3DDevice_SetSamplerState_MagFilter(D3DDevice* device, uint32_t sampler, uint32_t value);
void D3DDevice_SetSamplerState_MipFilter(D3DDevice* device, uint32_t sampler, uint32_t value);
void D3DDevice_SetSamplerState_AddressU(D3DDevice* device, uint32_t sampler, uint32_t value);
void D3DDevice_SetSamplerState_AddressV(D3DDevice* device, uint32_t sampler, uint32_t value);
void D3DDevice_SetSamplerState_AddressW(D3DDevice* device, uint32_t sampler, uint32_t value);

// The device holds a reference on a bound texture or shader until it is
// replaced or the device is released. Samplers past kSamplerStages are ignored.
void D3DDevice_SetTexture(D3DDevice* device, uint32_t sampler, D3DTexture* texture);
void D3DDevice_SetVertexShader(D3DDevice* device, D3DShader* shader);
void D3DDevice_SetPixelShader(D3DDevice* device, D3DShader* shader);

// With both shaders bound, draws run the shaders; otherwise the built-in
// fixed-function program: the position transformed by vertex constant
// registers 0..3 (register r holds column r of the row-vector matrix, as the
// game uploads its transform), times the diffuse colour (white when absent),
// times the stage-0 texture at the first coordinate pair (when both exist).
void D3DDevice_SetFVF(D3DDevice* device, uint32_t fvf);

// Vertex registers are 0..255, pixel registers 256..511 (shader_constants.h).
void D3DDevice_SetShaderConstantsF(D3DDevice* device, uint32_t first, const float* floats,
                                   uint32_t count, uint64_t change_mask);

// Draws `count` vertices of the current vertex format from `vertices`, which
// are copied before the call returns. Unknown primitive types, a vertex size
// that is not the format's, or too few vertices for one primitive draw nothing.
void D3DDevice_DrawVerticesUP(D3DDevice* device, uint32_t primitive_type, uint32_t count,
                              const void* vertices, uint32_t stride);

}  // namespace d3d
