#include "platform/d3d/render_state.h"

#include "platform/d3d/gl_renderer.h"
#include "platform/d3d/vertex_format.h"

namespace d3d {

namespace {

// Stores `value` in `field`, first drawing what was batched under the old one.
template <typename T>
void Set(D3DDevice* device, T& field, T value) {
    if (field == value) return;
    device->BeforeStateChange();
    field = value;
}

void SetFlag(D3DDevice* device, bool DeviceState::*field, uint32_t value) {
    if (device) Set(device, device->state.*field, value != 0);
}

void SetValue(D3DDevice* device, uint32_t DeviceState::*field, uint32_t value) {
    if (device) Set(device, device->state.*field, value);
}

void SetSampler(D3DDevice* device, uint32_t sampler, uint32_t SamplerState::*field,
                uint32_t value) {
    if (device && sampler < kSamplerStages)
        Set(device, device->state.samplers[sampler].*field, value);
}

template <typename T>
void Bind(D3DDevice* device, T*& slot, T* resource) {
    if (slot == resource) return;
    device->BeforeStateChange();
    D3DResource_AddRef(resource);
    if (slot) D3DResource_Release(slot);
    slot = resource;
}

}  // namespace

void D3DDevice_SetRenderState_ZEnable(D3DDevice* device, uint32_t value) {
    SetFlag(device, &DeviceState::z_enable, value);
}
void D3DDevice_SetRenderState_ZWriteEnable(D3DDevice* device, uint32_t value) {
    SetFlag(device, &DeviceState::z_write_enable, value);
}
void D3DDevice_SetRenderState_ZFunc(D3DDevice* device, uint32_t value) {
    SetValue(device, &DeviceState::z_func, value);
}
void D3DDevice_SetRenderState_AlphaBlendEnable(D3DDevice* device, uint32_t value) {
    SetFlag(device, &DeviceState::alpha_blend_enable, value);
}
void D3DDevice_SetRenderState_SrcBlend(D3DDevice* device, uint32_t value) {
    SetValue(device, &DeviceState::src_blend, value);
}
void D3DDevice_SetRenderState_DestBlend(D3DDevice* device, uint32_t value) {
    SetValue(device, &DeviceState::dest_blend, value);
}
void D3DDevice_SetRenderState_AlphaTestEnable(D3DDevice* device, uint32_t value) {
    SetFlag(device, &DeviceState::alpha_test_enable, value);
}
void D3DDevice_SetRenderState_AlphaFunc(D3DDevice* device, uint32_t value) {
    SetValue(device, &DeviceState::alpha_func, value);
}
void D3DDevice_SetRenderState_AlphaRef(D3DDevice* device, uint32_t value) {
    SetValue(device, &DeviceState::alpha_ref, value & 0xFFu);
}
void D3DDevice_SetRenderState_CullMode(D3DDevice* device, uint32_t value) {
    if (!device) return;
    const uint32_t r = device->state.rasterizer;
    SetValue(device, &DeviceState::rasterizer, (r & ~kCullMask) | (value & kCullMask));
}
void D3DDevice_SetRenderState_FillMode(D3DDevice* device, uint32_t value) {
    if (!device) return;
    const uint32_t r = device->state.rasterizer;
    SetValue(device, &DeviceState::rasterizer, (r & kCullMask) | (value << kFillShift));
}

void D3DDevice_SetSamplerState_MinFilter(D3DDevice* device, uint32_t sampler, uint32_t value) {
    SetSampler(device, sampler, &SamplerState::min_filter, value);
}
void D3DDevice_SetSamplerState_MagFilter(D3DDevice* device, uint32_t sampler, uint32_t value) {
    SetSampler(device, sampler, &SamplerState::mag_filter, value);
}
void D3DDevice_SetSamplerState_MipFilter(D3DDevice* device, uint32_t sampler, uint32_t value) {
    SetSampler(device, sampler, &SamplerState::mip_filter, value);
}
void D3DDevice_SetSamplerState_AddressU(D3DDevice* device, uint32_t sampler, uint32_t value) {
    SetSampler(device, sampler, &SamplerState::address_u, value);
}
void D3DDevice_SetSamplerState_AddressV(D3DDevice* device, uint32_t sampler, uint32_t value) {
    SetSampler(device, sampler, &SamplerState::address_v, value);
}
void D3DDevice_SetSamplerState_AddressW(D3DDevice* device, uint32_t sampler, uint32_t value) {
    SetSampler(device, sampler, &SamplerState::address_w, value);
}

void D3DDevice_SetTexture(D3DDevice* device, uint32_t sampler, D3DTexture* texture) {
    if (device && sampler < kSamplerStages) Bind(device, device->state.textures[sampler], texture);
}
void D3DDevice_SetVertexShader(D3DDevice* device, D3DShader* shader) {
    if (device) Bind(device, device->state.vertex_shader, shader);
}
void D3DDevice_SetPixelShader(D3DDevice* device, D3DShader* shader) {
    if (device) Bind(device, device->state.pixel_shader, shader);
}

void D3DDevice_SetFVF(D3DDevice* device, uint32_t fvf) { SetValue(device, &DeviceState::fvf, fvf); }

void D3DDevice_SetShaderConstantsF(D3DDevice* device, uint32_t first, const float* floats,
                                   uint32_t count, uint64_t change_mask) {
    if (!device) return;
    device->BeforeStateChange();
    device->state.constants.SetShaderConstantsF(first, floats, count, change_mask);
}

void D3DDevice_DrawVerticesUP(D3DDevice* device, uint32_t primitive_type, uint32_t count,
                              const void* vertices, uint32_t stride) {
    if (!device || !vertices || !device->renderer) return;
    if (stride == 0 || stride != DescribeFvf(device->state.fvf).stride) return;
    device->renderer->DrawUserPrimitives(device->state, primitive_type, count,
                                         static_cast<const uint8_t*>(vertices), stride);
}

}  // namespace d3d
