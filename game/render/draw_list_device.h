// The renderer's wrappers that the draw list's pass calls, as one interface:
// RendererDrawPassDevice hands them to the renderer's device layer, and a
// test can put a recorder in its place to see every call the pass makes.
#pragma once

#include <cstdint>

#include "game/render/device/matrix.h"

namespace game {

class Renderer;

class DrawPassDevice {
public:
    virtual ~DrawPassDevice() = default;
    virtual void SetWireframe(bool on) = 0;
    virtual void SetWorldMatrix(const Matrix4& matrix) = 0;
    virtual void SetViewProjection(const Matrix4& matrix) = 0;
    virtual void SetProjection(const Matrix4& matrix, int32_t kind, float nearPlane,
                               float farPlane) = 0;
    virtual void SetCullModeCached(int32_t mode) = 0;
    virtual void SetShaderSet(int32_t set) = 0;
    virtual void SetVertexFormat(uint32_t format) = 0;
    virtual void SetTexture(int32_t stage, int32_t id) = 0;
    virtual void DrawPrimitives(int32_t kind, const void* vertices, uint32_t count) = 0;
    virtual void PushViewport(const Viewport& viewport) = 0;
    virtual void PopViewport() = 0;
};

class RendererDrawPassDevice : public DrawPassDevice {
public:
    explicit RendererDrawPassDevice(Renderer* renderer) : renderer_(renderer) {}
    void SetWireframe(bool on) override;
    void SetWorldMatrix(const Matrix4& matrix) override;
    void SetViewProjection(const Matrix4& matrix) override;
    void SetProjection(const Matrix4& matrix, int32_t kind, float nearPlane,
                       float farPlane) override;
    void SetCullModeCached(int32_t mode) override;
    void SetShaderSet(int32_t set) override;
    void SetVertexFormat(uint32_t format) override;
    void SetTexture(int32_t stage, int32_t id) override;
    void DrawPrimitives(int32_t kind, const void* vertices, uint32_t count) override;
    void PushViewport(const Viewport& viewport) override;
    void PopViewport() override;

private:
    Renderer* renderer_;
};

}  // namespace game
