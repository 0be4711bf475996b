// Render-state overrides over the renderer's cached device state.
#include "game/render/render_state_override.h"

#include "game/render/renderer.h"

namespace game {

void DeviceStateOverride::Apply() {
    RenderDevice& device = renderer->renderDevice;
    savedSourceFactor = device.blendSrc();
    savedDestinationFactor = device.blendDst();
    device.SetBlendFactors(sourceFactor, destinationFactor);
    active = true;
}

void DeviceStateOverride::Restore() {
    active = false;
    renderer->renderDevice.SetBlendFactors(savedSourceFactor, savedDestinationFactor);
}

DeviceStateOverride* DeviceStateOverride::Clone(Renderer* target) const {
    return new (kMemoryTagDefault) DeviceStateOverride(target, sourceFactor, destinationFactor);
}

void DepthStateOverride::Apply() {
    RenderDevice& device = renderer->renderDevice;
    savedTest = device.depthTest();
    savedWrite = device.depthWrite();
    savedCompare = device.depthCompare();
    device.SetDepthStateCached(test, write, compare);
    active = true;
}

void DepthStateOverride::Restore() {
    active = false;
    renderer->renderDevice.SetDepthStateCached(savedTest, savedWrite, savedCompare);
}

DepthStateOverride* DepthStateOverride::Clone(Renderer* target) const {
    return new (kMemoryTagDefault) DepthStateOverride(target, test, write, compare);
}

}  // namespace game
