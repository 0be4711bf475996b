#include "game/render/screen_effect.h"

#include <array>
#include <cmath>

#include "game/render/math/math_constants.h"
#include "game/render/render_constants.h"
#include "game/render/renderer.h"
#include "game/render/shaders/shader_libraries.h"
#include "game/render/textures/texture_manager.h"
#include "game/render/view.h"
#include "game/ui/color_to_argb.h"

namespace game {
namespace {

// Vertex format 0x3A: position, colour, scene and overlay coordinates.
struct PassVertex {
    float x, y, z;
    uint32_t argb;
    float su, sv;
    float ou, ov;
};
static_assert(sizeof(PassVertex) == 32);

bool IsFinite(const OverlayRect& r) {
    return std::isfinite(r.left) && std::isfinite(r.right) && std::isfinite(r.top) &&
           std::isfinite(r.bottom);
}

}  // namespace

OverlayRect ComputeOverlayRect(const View* view, float phase) {
    if (view == nullptr) return {0.0f, 1.0f, phase, phase + 1.0f};
    const float c = kScreenEffectOverlayScale;
    const float h = kHalfFactor;
    const float w = view->orthoHeight * view->GetAspectRatio();
    const float px = view->position.x;
    const float py = view->position.y;
    const float halfWidth = h * (c * w);
    const float halfHeight = h * (c * view->orthoHeight);
    const float y0 = std::fma(py, c, -phase);
    return {c * px - halfWidth, c * px + halfWidth, y0 + halfHeight, y0 - halfHeight};
}

ScreenEffect::ScreenEffect(Renderer* owner) : OwnerLink(owner), renderer(owner) { Reset(); }

ScreenEffect::~ScreenEffect() { Shutdown(); }

void ScreenEffect::Reset() {
    sceneTexture = -1;
    pixelShader = -1;
    vertexShader = -1;
    overlayTexture = -1;
}

bool ScreenEffect::Init() {
    Release();
    ready = true;
    ready = Load();
    return ready;
}

bool ScreenEffect::Load() {
    TextureManager* textures = renderer != nullptr ? renderer->textureManager : nullptr;
    if (textures == nullptr) return false;
    sceneTexture = textures->AcquireBlank(
        kScreenEffectTargetName, static_cast<uint32_t>(renderer->renderWidth),
        static_cast<uint32_t>(renderer->renderHeight), kScreenEffectTargetFormat,
        kScreenEffectTargetFlags, kScreenEffectTargetTag, false);
    if (sceneTexture == -1) return false;
    textures->SetAddressMode(sceneTexture, kScreenEffectTargetAddressMode);
    // Both are asked for before either is tested.
    PixelShaderLibrary* pixel = renderer->pixelShaderLibrary;
    VertexShaderLibrary* vertex = renderer->vertexShaderLibrary;
    pixelShader = pixel != nullptr ? pixel->Acquire(kScreenEffectPixelShaderName) : -1;
    vertexShader = vertex != nullptr ? vertex->Acquire(kScreenEffectVertexShaderName) : -1;
    if (pixelShader == -1 || vertexShader == -1) return false;
    overlayTexture = textures->Acquire(kScreenEffectOverlayName, false, kScreenEffectOverlayTag);
    return overlayTexture != -1;
}

void ScreenEffect::Release() {
    if (renderer == nullptr) return;
    if (overlayTexture != -1 && renderer->textureManager != nullptr) {
        renderer->textureManager->Release(overlayTexture);
    }
    overlayTexture = -1;
    if (vertexShader != -1 && renderer->vertexShaderLibrary != nullptr) {
        renderer->vertexShaderLibrary->Release(vertexShader);
    }
    vertexShader = -1;
    if (pixelShader != -1 && renderer->pixelShaderLibrary != nullptr) {
        renderer->pixelShaderLibrary->Release(pixelShader);
    }
    pixelShader = -1;
    if (sceneTexture != -1 && renderer->textureManager != nullptr) {
        renderer->textureManager->Release(sceneTexture);
    }
    sceneTexture = -1;
}

void ScreenEffect::Shutdown() {
    Release();
    ready = false;
}

void ScreenEffect::Advance(float seconds) {
    const float p = std::fma(seconds, kScreenEffectScrollSpeed, phase);
    // A step that is not a number keeps the phase it had.
    if (!std::isfinite(p)) return;
    phase = p - std::floor(p);
    // A tiny negative p rounds its fraction up to 1.0, outside the range.
    if (phase >= 1.0f) phase = 0.0f;
}

void ScreenEffect::Draw() {
    if (renderer == nullptr) return;
    const int32_t saved = renderer->renderDevice.shaderSet();
    if (enabled) DrawPass();
    renderer->renderDevice.RebindShaderSet(saved);
}

void ScreenEffect::DrawPass() {
    // The coordinates come from the view's placement: a view gone bad draws
    // nothing rather than hand the device values that are not numbers.
    const OverlayRect o = ComputeOverlayRect(currentView, phase);
    if (!IsFinite(o)) return;
    RenderDevice& device = renderer->renderDevice;
    renderer->ResolveToTexture(sceneTexture, 0, 0, renderer->renderWidth, renderer->renderHeight,
                               false);
    device.SetWorldMatrix(kScreenEffectPassMatrix);
    renderer->SetViewProjection(kScreenEffectPassMatrix);
    renderer->SetProjection(renderer->GetScreenMatrixB(), kScreenEffectProjectionType, 0.0f,
                            kScreenEffectFar);
    device.SetVertexFormat(kScreenEffectVertexFormat);
    device.SetInputSlotCount(kScreenEffectInputSlots);
    for (int32_t slot = 0; slot < kScreenEffectInputSlots; ++slot) {
        device.SetInputSlot(slot, InputSlot{slot, kInputSlotKindPlain, kScreenEffectSlotValue});
    }
    device.SetPixelShaderById(pixelShader);
    device.SetVertexShaderById(vertexShader);
    device.SetTexture(0, sceneTexture);
    device.SetTexture(1, overlayTexture);

    const uint32_t argb = ColorToArgb(kScreenEffectColor);
    const float w = static_cast<float>(renderer->renderWidth);
    const float h = static_cast<float>(renderer->renderHeight);
    const std::array<PassVertex, 6> v{{
        {0.0f, 0.0f, 0.0f, argb, 0.0f, 0.0f, o.left, o.top},
        {w, 0.0f, 0.0f, argb, 1.0f, 0.0f, o.right, o.top},
        {w, h, 0.0f, argb, 1.0f, 1.0f, o.right, o.bottom},
        {0.0f, 0.0f, 0.0f, argb, 0.0f, 0.0f, o.left, o.top},
        {w, h, 0.0f, argb, 1.0f, 1.0f, o.right, o.bottom},
        {0.0f, h, 0.0f, argb, 0.0f, 1.0f, o.left, o.bottom},
    }};
    device.DrawPrimitives(kPrimitiveTriangleList, v.data(), static_cast<uint32_t>(v.size()));
}

}  // namespace game
