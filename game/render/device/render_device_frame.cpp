// The state every frame starts from, whatever the last frame left behind.
#include "game/render/device/device_maps.h"
#include "game/render/device/render_device.h"
#include "platform/d3d/render_state.h"

namespace game {

void RenderDevice::ApplyFrameDefaults() {
    SetDepthState(true, true, kDepthCompareDefault);
    SetCullMode(kCullModeDefault);
    ApplyAlphaTest(false, 0);
    ApplyVertexFormat(0);
    vertexFormat_ = 0;
    // The blend cache is reset to (1, 0): the device gets the same, or a
    // frame that ended blending would draw the next one blended while the
    // cache skips the call that should stop it.
    ApplyBlendFactors(kBlendFactorOne, kBlendFactorZero);

    cullMode_ = kCullModeDefault;
    blendSrc_ = kBlendFactorOne;
    blendDst_ = kBlendFactorZero;
    depthTest_ = true;
    depthWrite_ = true;
    depthCompare_ = kDepthCompareDefault;

    const SamplerCodes defaults;
    for (int32_t stage = 0; stage < kTextureStages; ++stage) {
        samplerStates_[static_cast<size_t>(stage)] = defaults;
        const auto sampler = static_cast<uint32_t>(stage);
        d3d::D3DDevice_SetSamplerState_MagFilter(device_, sampler,
                                                 ToDeviceFilter(defaults.magFilter));
        d3d::D3DDevice_SetSamplerState_MinFilter(device_, sampler,
                                                 ToDeviceFilter(defaults.minFilter));
        d3d::D3DDevice_SetSamplerState_MipFilter(device_, sampler,
                                                 ToDeviceMipFilter(defaults.minFilter));
        const uint32_t mode = ToDeviceAddressMode(defaults.addressMode);
        d3d::D3DDevice_SetSamplerState_AddressU(device_, sampler, mode);
        d3d::D3DDevice_SetSamplerState_AddressV(device_, sampler, mode);
        d3d::D3DDevice_SetSamplerState_AddressW(device_, sampler, mode);
    }

    activeInputSlots_ = 1;
    transformInputSlots_ = 0;
    inputSlots_[0] = InputSlot{0, kInputSlotKindNone, kFrameInputSlotValue};

    shaderSet_ = 0;
    BindShaderSet(0);
}

void RenderDevice::CountUpdate() {
    ++updateCount_;
    passNumber_ = updateCount_;
}

}  // namespace game
