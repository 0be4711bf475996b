// The draw pass's calls handed to the renderer's device layer.
#include "game/render/draw_list_device.h"

#include "game/render/renderer.h"

namespace game {

void RendererDrawPassDevice::SetWireframe(bool on) { renderer_->renderDevice.SetWireframe(on); }

void RendererDrawPassDevice::SetWorldMatrix(const Matrix4& matrix) {
    renderer_->renderDevice.SetWorldMatrix(matrix);
}

void RendererDrawPassDevice::SetViewProjection(const Matrix4& matrix) {
    renderer_->SetViewProjection(matrix);
}

void RendererDrawPassDevice::SetProjection(const Matrix4& matrix, int32_t kind, float nearPlane,
                                           float farPlane) {
    renderer_->SetProjection(matrix, kind, nearPlane, farPlane);
}

void RendererDrawPassDevice::SetCullModeCached(int32_t mode) {
    renderer_->renderDevice.SetCullModeCached(mode);
}

void RendererDrawPassDevice::SetShaderSet(int32_t set) {
    renderer_->renderDevice.SetShaderSet(set);
}

void RendererDrawPassDevice::SetVertexFormat(uint32_t format) {
    renderer_->renderDevice.SetVertexFormat(format);
}

void RendererDrawPassDevice::SetTexture(int32_t stage, int32_t id) {
    renderer_->renderDevice.SetTexture(stage, id);
}

void RendererDrawPassDevice::DrawPrimitives(int32_t kind, const void* vertices, uint32_t count) {
    renderer_->renderDevice.DrawPrimitives(kind, vertices, count);
}

void RendererDrawPassDevice::PushViewport(const Viewport& viewport) {
    renderer_->renderDevice.PushViewport(viewport);
}

void RendererDrawPassDevice::PopViewport() { renderer_->renderDevice.PopViewport(); }

}  // namespace game
