#include "game/render/device/render_device.h"

#include "game/render/device/device_maps.h"
#include "platform/d3d/render_state.h"

namespace game {
namespace {

bool ValidStage(int32_t stage) { return stage >= 0 && stage < kTextureStages; }
bool ValidSlot(int32_t slot) { return slot >= 0 && slot < kAuxResourceSlots; }

// The binding pattern: release the old id, bind, cache, then reference the new one.
template <typename Bind>
void Rebind(int32_t& cached, int32_t id, BindingLibrary* library, Bind bind) {
    if (cached == id) return;
    if (cached != kNoId && library) library->Release(cached);
    bind(id);
    cached = id;
    if (id != kNoId && library) library->AddRef(id);
}

}  // namespace

RenderDevice::RenderDevice(d3d::D3DDevice* device, const DeviceLibraries& libraries)
    : device_(device), libraries_(libraries) {
    textureIds_.fill(kNoId);
    auxResourceIds_.fill(kNoId);
    builtInShaderIds_.fill(kNoId);
}

void RenderDevice::SetTexture(int32_t stage, int32_t id) {
    if (!ValidStage(stage)) return;
    Rebind(textureIds_[static_cast<size_t>(stage)], id, libraries_.textureManager,
           [&](int32_t bound) { BindTexture(stage, bound); });
}

void RenderDevice::SetVertexShaderById(int32_t id) {
    Rebind(vertexShaderId_, id, libraries_.vertexShaderLibrary,
           [&](int32_t bound) { BindVertexShader(bound); });
}

void RenderDevice::SetPixelShaderById(int32_t id) {
    Rebind(pixelShaderId_, id, libraries_.pixelShaderLibrary,
           [&](int32_t bound) { BindPixelShader(bound); });
}

void RenderDevice::SetAuxResource(int32_t slot, int32_t id) {
    if (!ValidSlot(slot)) return;
    // Auxiliary resources have nothing to set on the device: only the cache
    // and the reference count change.
    Rebind(auxResourceIds_[static_cast<size_t>(slot)], id, libraries_.auxResourceLibrary,
           [](int32_t) {});
}

void RenderDevice::SetVertexFormat(uint32_t bits) {
    if (bits == vertexFormat_) return;
    ApplyVertexFormat(bits);
    vertexFormat_ = bits;
}

void RenderDevice::SetBlendFactors(int32_t src, int32_t dst) {
    if (src == blendSrc_ && dst == blendDst_) return;
    ApplyBlendFactors(src, dst);
    blendSrc_ = src;
    blendDst_ = dst;
}

void RenderDevice::SetDepthStateCached(bool test, bool write, int32_t compare) {
    if (test == depthTest_ && write == depthWrite_ && compare == depthCompare_) return;
    SetDepthState(test, write, compare);
    depthTest_ = test;
    depthWrite_ = write;
    depthCompare_ = compare;
}

void RenderDevice::SetCullModeCached(int32_t mode) {
    if (mode == cullMode_) return;
    SetCullMode(mode);
    cullMode_ = mode;
}

void RenderDevice::SetShaderSet(int32_t set) {
    if (set == shaderSet_) return;
    BindShaderSet(set);
    shaderSet_ = set;
}

void RenderDevice::SetWireframe(bool on) {
    if (on == wireframe_) return;
    ApplyFillMode(on);
    wireframe_ = on;
}

void RenderDevice::RebindShaderSet(int32_t set) {
    BindShaderSet(set);
    shaderSet_ = set;
}

void RenderDevice::DrawPrimitives(int32_t kind, const void* vertices, uint32_t count) {
    if (!vertices) return;
    DrawUserPrimitives(kind, vertices, count);
}

void RenderDevice::ReleaseBoundResources() {
    if (vertexShaderId_ != kNoId) {
        if (libraries_.vertexShaderLibrary)
            libraries_.vertexShaderLibrary->Release(vertexShaderId_);
        vertexShaderId_ = kNoId;
        BindVertexShader(kNoId);
    }
    if (pixelShaderId_ != kNoId) {
        if (libraries_.pixelShaderLibrary) libraries_.pixelShaderLibrary->Release(pixelShaderId_);
        pixelShaderId_ = kNoId;
        BindPixelShader(kNoId);
    }
    for (int32_t stage = 0; stage < kTextureStages; ++stage) {
        int32_t& id = textureIds_[static_cast<size_t>(stage)];
        if (id == kNoId) continue;
        if (libraries_.textureManager) libraries_.textureManager->Release(id);
        id = kNoId;
        BindTexture(stage, kNoId);
    }
    for (int32_t& id : auxResourceIds_) {
        if (id == kNoId) continue;
        if (libraries_.auxResourceLibrary) libraries_.auxResourceLibrary->Release(id);
        id = kNoId;
    }
}

void RenderDevice::DrawUserPrimitives(int32_t kind, const void* vertices, uint32_t count) {
    const uint32_t deviceCount = DeviceVertexCount(kind, count);
    if (deviceCount == 0) return;
    d3d::D3DDevice_DrawVerticesUP(device_, static_cast<uint32_t>(ToDevicePrimitiveType(kind)),
                                  deviceCount, vertices, GetVertexSize(vertexFormat_));
}

void RenderDevice::ApplyVertexFormat(uint32_t bits) {
    d3d::D3DDevice_SetFVF(device_, VertexFormatToFvf(bits));
}

void RenderDevice::ApplyBlendFactors(int32_t src, int32_t dst) {
    // One and zero leave the target unblended.
    const bool blend = !(src == kBlendFactorOne && dst == kBlendFactorZero);
    d3d::D3DDevice_SetRenderState_AlphaBlendEnable(device_, blend ? 1 : 0);
    d3d::D3DDevice_SetRenderState_SrcBlend(
        device_, static_cast<uint32_t>(ToDeviceSrcBlend(static_cast<uint32_t>(src))));
    d3d::D3DDevice_SetRenderState_DestBlend(
        device_, static_cast<uint32_t>(ToDeviceDestBlend(static_cast<uint32_t>(dst))));
}

void RenderDevice::SetDepthState(bool test, bool write, int32_t compare) {
    d3d::D3DDevice_SetRenderState_ZEnable(device_, test ? 1 : 0);
    d3d::D3DDevice_SetRenderState_ZWriteEnable(device_, write ? 1 : 0);
    d3d::D3DDevice_SetRenderState_ZFunc(
        device_, static_cast<uint32_t>(ToDeviceCompareFunc(static_cast<uint32_t>(compare))));
}

void RenderDevice::SetCullMode(int32_t mode) {
    d3d::D3DDevice_SetRenderState_CullMode(device_, ToDeviceCullMode(mode));
}

void RenderDevice::ApplyAlphaTest(bool enable, uint32_t reference) {
    d3d::D3DDevice_SetRenderState_AlphaTestEnable(device_, enable ? 1 : 0);
    d3d::D3DDevice_SetRenderState_AlphaFunc(device_, kAlphaTestFunc);
    d3d::D3DDevice_SetRenderState_AlphaRef(device_, reference & kAlphaRefMask);
}

void RenderDevice::ApplyFillMode(bool wireframe) {
    d3d::D3DDevice_SetRenderState_FillMode(device_,
                                           wireframe ? d3d::kFillWireframe : d3d::kFillSolid);
}

void RenderDevice::BindPixelShader(int32_t id) {
    d3d::D3DShader* shader = (id != kNoId && libraries_.pixelShaderLibrary)
                                 ? libraries_.pixelShaderLibrary->FindShader(id)
                                 : nullptr;
    d3d::D3DDevice_SetPixelShader(device_, shader);
}

void RenderDevice::BindVertexShader(int32_t id) {
    d3d::D3DShader* shader = (id != kNoId && libraries_.vertexShaderLibrary)
                                 ? libraries_.vertexShaderLibrary->FindShader(id)
                                 : nullptr;
    d3d::D3DDevice_SetVertexShader(device_, shader);
}

void RenderDevice::BindTexture(int32_t stage, int32_t id) {
    if (!ValidStage(stage)) return;
    std::optional<TextureBinding> texture;
    if (id != kNoId && libraries_.textureManager)
        texture = libraries_.textureManager->FindTexture(id);
    const auto sampler = static_cast<uint32_t>(stage);
    if (texture) {
        // Only the codes that differ from what the stage holds reach the device.
        SamplerCodes& codes = samplerStates_[static_cast<size_t>(stage)];
        if (texture->magFilter != codes.magFilter) {
            d3d::D3DDevice_SetSamplerState_MagFilter(device_, sampler,
                                                     ToDeviceFilter(texture->magFilter));
            codes.magFilter = texture->magFilter;
        }
        if (texture->minFilter != codes.minFilter) {
            d3d::D3DDevice_SetSamplerState_MinFilter(device_, sampler,
                                                     ToDeviceFilter(texture->minFilter));
            d3d::D3DDevice_SetSamplerState_MipFilter(device_, sampler,
                                                     ToDeviceMipFilter(texture->minFilter));
            codes.minFilter = texture->minFilter;
        }
        if (texture->addressMode != codes.addressMode) {
            const uint32_t mode = ToDeviceAddressMode(texture->addressMode);
            d3d::D3DDevice_SetSamplerState_AddressU(device_, sampler, mode);
            d3d::D3DDevice_SetSamplerState_AddressV(device_, sampler, mode);
            d3d::D3DDevice_SetSamplerState_AddressW(device_, sampler, mode);
            codes.addressMode = texture->addressMode;
        }
    }
    d3d::D3DDevice_SetTexture(device_, sampler, texture ? texture->deviceTexture : nullptr);
}

}  // namespace game
