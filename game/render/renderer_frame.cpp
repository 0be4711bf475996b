// The frame: clear and defaults, the end-of-frame resets, present, the
// screen matrices and the frame copy.
#include <cmath>
#include <cstdint>
#include <optional>

#include "game/engine/core/thread.h"
#include "game/render/draw_list.h"
#include "game/render/line_batch.h"
#include "game/render/render_queue.h"
#include "game/render/renderer.h"
#include "game/ui/color_to_argb.h"
#include "platform/d3d/device.h"

namespace game {

bool Renderer::BeginFrame() {
    d3d::D3DDevice_Clear(device, 0, nullptr, kFrameClearFlags, ColorToArgb(clearColor),
                         kFrameClearDepth, kFrameClearStencil, false);
    renderDevice.ApplyFrameDefaults();
    return true;
}

void Renderer::EndFrame() {
    // Every queued thing lives one frame: the references it holds go here.
    if (renderQueue != nullptr) renderQueue->Reset();
    if (lineBatch != nullptr) lineBatch->Clear();
    if (drawList != nullptr) drawList->Reset();
    renderDevice.ReleaseBoundResources();
}

bool Renderer::Present() {
    d3d::D3DDevice_Present(device);
    Thread::Sleep(kPresentPauseMs);
    return true;
}

const Matrix4& Renderer::GetScreenMatrixA() {
    UpdateScreenMatrices();
    return screenMatrixA;
}

const Matrix4& Renderer::GetScreenMatrixB() {
    UpdateScreenMatrices();
    return screenMatrixB;
}

void Renderer::UpdateScreenMatrices() {
    if (renderDevice.screenMatricesValid()) return;
    // Sizes of 0 would divide by zero: they count as one pixel.
    const auto inverse = [](int32_t size) {
        return 1.0f / static_cast<float>(size > 0 ? size : 1);
    };
    const float w = inverse(GetScaledDisplayWidth());
    const float d = inverse(renderDevice.viewport().width);
    const float h = inverse(renderDevice.viewport().height);
    const float s = 1.0f / renderDevice.screenBlend();
    const float e = std::fma(renderDevice.screenBlendComplement(), s, 1.0f);

    Matrix4 a{};
    a.at(0, 0) = kScreenScaleX * w;
    a.at(1, 1) = kScreenScaleY * h;
    a.at(2, 2) = kScreenDepth;
    a.at(3, 0) = kScreenDepth - w;
    a.at(3, 1) = 1.0f + h;
    a.at(3, 3) = 1.0f;
    screenMatrixA = a;

    Matrix4 b{};
    b.at(0, 0) = kScreenScaleX * (s * d);
    b.at(1, 1) = (kScreenScaleY * h) * s;
    b.at(2, 2) = kScreenDepth;
    b.at(3, 0) = (kScreenDepth - d) * e;
    b.at(3, 1) = (1.0f + h) * e;
    b.at(3, 3) = 1.0f;
    screenMatrixB = b;
    renderDevice.MarkScreenMatricesValid();
}

void Renderer::ResolveToTexture(int32_t id, int32_t x, int32_t y, int32_t width, int32_t height,
                                bool clear) {
    TextureBindingLibrary* textures = renderDevice.libraries().textureManager;
    if (textures == nullptr) return;
    const std::optional<TextureBinding> texture = textures->FindTexture(id);
    if (!texture || texture->deviceTexture == nullptr) return;
    // Far corners past the int range are refused, not wrapped.
    const int64_t right = int64_t{x} + width;
    const int64_t bottom = int64_t{y} + height;
    if (right > INT32_MAX || bottom > INT32_MAX) return;
    const d3d::D3DRect source{x, y, static_cast<int32_t>(right), static_cast<int32_t>(bottom)};
    const d3d::D3DPoint origin{0, 0};
    const d3d::D3DVector4 color{clearColor.x, clearColor.y, clearColor.z, clearColor.w};
    d3d::D3DDevice_Resolve(device, clear ? kResolveAndClear : 0, &source, texture->deviceTexture,
                           &origin, 0, 0, &color, kFrameClearDepth, kFrameClearStencil, nullptr);
}

}  // namespace game
