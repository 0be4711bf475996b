// The renderer's device layer: every draw routine sets device state through
// these methods, which remember the last value passed on and call the device
// only on a change. Bound resources (textures, shaders, auxiliary resources)
// hold one library reference each while bound. Matrix changes end in the
// upload of the combined transform to vertex registers 0..3; shader sets 0..7
// bind a built-in shader pair with their input slots.
//
// The renderer owns one RenderDevice beside the device it creates; the layer
// reads the device pointer at each call. Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/render/device/device_constants.h"
#include "game/render/device/device_libraries.h"
#include "game/render/device/matrix.h"

namespace d3d {
struct D3DDevice;
}

namespace game {

struct InputSlot {
    int32_t slotIndex = 0;
    int32_t kind = kInputSlotKindNone;
    Vec4 value = kDefaultInputSlotValue;
};
bool InputSlotEquals(const InputSlot& a, const InputSlot& b);

// Sampler codes of one stage in the game's numbering.
struct SamplerCodes {
    uint32_t addressMode = kDefaultAddressCode;
    uint32_t minFilter = kDefaultMinFilterCode;
    uint32_t magFilter = kDefaultMagFilterCode;
    bool operator==(const SamplerCodes&) const = default;
};

class RenderDevice {
public:
    RenderDevice(d3d::D3DDevice* device, const DeviceLibraries& libraries);
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // Cached wrappers.
    void SetTexture(int32_t stage, int32_t id);
    void SetVertexShaderById(int32_t id);
    void SetPixelShaderById(int32_t id);
    void SetAuxResource(int32_t slot, int32_t id);
    void SetVertexFormat(uint32_t bits);
    void SetBlendFactors(int32_t src, int32_t dst);
    void SetDepthStateCached(bool test, bool write, int32_t compare);
    void SetCullModeCached(int32_t mode);
    void SetShaderSet(int32_t set);
    void SetWireframe(bool on);
    void RebindShaderSet(int32_t set);
    void DrawPrimitives(int32_t kind, const void* vertices, uint32_t count);
    void SetInputSlotCount(int32_t n);
    void SetInputSlot(int32_t index, const InputSlot& record);
    // Drops every binding: each cache back to -1, each reference released once.
    void ReleaseBoundResources();

    // Device settings, uncached.
    void DrawUserPrimitives(int32_t kind, const void* vertices, uint32_t count);
    void ApplyVertexFormat(uint32_t bits);
    void ApplyBlendFactors(int32_t src, int32_t dst);
    void SetDepthState(bool test, bool write, int32_t compare);
    void SetCullMode(int32_t mode);
    void ApplyAlphaTest(bool enable, uint32_t reference);
    void ApplyFillMode(bool wireframe);
    void BindPixelShader(int32_t id);
    void BindVertexShader(int32_t id);
    void BindTexture(int32_t stage, int32_t id);
    void SetViewport(const Viewport& viewport);

    // Shader sets and the transform upload.
    void BindShaderSet(int32_t set);
    void UploadTransform(const Matrix4& worldView);
    void UploadTransformForProjection(const Matrix4& projection);

    // Matrices, viewport and screen values.
    void SetProjection(const Matrix4& matrix, int32_t kind, float nearPlane, float farPlane);
    void SetWorldMatrix(const Matrix4& matrix);
    void SetViewProjection(const Matrix4& matrix);
    void SetViewportCached(const Viewport& viewport);
    void SetAltDisplayScale(bool on);
    void SetScreenBlend(float value);
    int32_t GetScaledDisplayWidth() const;
    int32_t GetScaledRenderWidth() const;

    // Viewport stack.
    void BeginPass();
    void EndPass();
    void PushViewport(const Viewport& viewport);
    void PopViewport();

    // The frame's defaults: depth (on, on, 3), cull 2, no alpha test, vertex
    // format 0 set on the device; the caches to match; samplers {1, 5, 1} on
    // every stage, caches and device; one plain input slot; shader set 0.
    void ApplyFrameDefaults();
    // A new frame's update: updateCount one higher, passNumber equal to it.
    void CountUpdate();

    // Built-in shaders: all twelve are asked for; true when none is missing.
    bool LoadBuiltInShaders();
    void ReleaseBuiltInShaders();

    // Values the renderer owns and hands in. The device and the libraries
    // come after the layer: the renderer makes them in its set-up.
    void SetDevice(d3d::D3DDevice* device) { device_ = device; }
    void SetLibraries(const DeviceLibraries& libraries) { libraries_ = libraries; }
    void SetRenderWidth(int32_t width) { renderWidth_ = width; }
    void SetCurrentView(StaleView* view) { currentView_ = view; }
    void SetFrameCopyTexture(int32_t id) { frameCopyTexture_ = id; }

    d3d::D3DDevice* device() const { return device_; }
    const DeviceLibraries& libraries() const { return libraries_; }
    int32_t blendSrc() const { return blendSrc_; }
    int32_t blendDst() const { return blendDst_; }
    bool depthTest() const { return depthTest_; }
    bool depthWrite() const { return depthWrite_; }
    int32_t depthCompare() const { return depthCompare_; }
    int32_t cullMode() const { return cullMode_; }
    bool wireframe() const { return wireframe_; }
    int32_t textureId(int32_t stage) const { return textureIds_[static_cast<size_t>(stage)]; }
    int32_t auxResourceId(int32_t slot) const { return auxResourceIds_[static_cast<size_t>(slot)]; }
    int32_t vertexShaderId() const { return vertexShaderId_; }
    int32_t pixelShaderId() const { return pixelShaderId_; }
    int32_t builtInShaderId(int32_t i) const { return builtInShaderIds_[static_cast<size_t>(i)]; }
    int32_t shaderSet() const { return shaderSet_; }
    uint32_t vertexFormat() const { return vertexFormat_; }
    int32_t activeInputSlots() const { return activeInputSlots_; }
    int32_t transformInputSlots() const { return transformInputSlots_; }
    const InputSlot& inputSlot(int32_t i) const { return inputSlots_[static_cast<size_t>(i)]; }
    const SamplerCodes& samplerState(int32_t s) const {
        return samplerStates_[static_cast<size_t>(s)];
    }
    const Viewport& viewport() const { return viewport_; }
    size_t viewportStackDepth() const { return viewportStack_.size(); }
    uint32_t updateCount() const { return updateCount_; }
    uint32_t passNumber() const { return passNumber_; }
    const Matrix4& projection() const { return projection_; }
    const Matrix4& view() const { return view_; }
    const Matrix4& inverseView() const { return inverseView_; }
    const Matrix4& world() const { return world_; }
    const Matrix4& worldView() const { return worldView_; }
    float nearPlane() const { return nearPlane_; }
    float farPlane() const { return farPlane_; }
    int32_t projectionKind() const { return projectionKind_; }
    float screenBlend() const { return screenBlend_; }
    float screenBlendComplement() const { return screenBlendComplement_; }
    bool screenMatricesValid() const { return screenMatricesValid_; }
    // The screen matrices' rebuild sets this again.
    void MarkScreenMatricesValid() { screenMatricesValid_ = true; }

private:
    void MarkViewStale();
    void Upload(const Matrix4& projection, const Matrix4& worldView);

    d3d::D3DDevice* device_;
    DeviceLibraries libraries_;
    StaleView* currentView_ = nullptr;

    int32_t renderWidth_ = 0;
    bool altDisplayScale_ = false;
    float altScale_ = kAltDisplayScale;
    float normalScale_ = kNormalDisplayScale;
    Viewport viewport_ = kDefaultViewport;
    std::vector<Viewport> viewportStack_;
    uint32_t updateCount_ = 0;
    uint32_t passNumber_ = 0;

    int32_t projectionKind_ = kDefaultProjectionKind;
    Matrix4 projection_ = Matrix4::Identity();
    Matrix4 view_ = Matrix4::Identity();
    Matrix4 inverseView_ = Matrix4::Identity();
    Matrix4 world_ = Matrix4::Identity();
    Matrix4 worldView_ = Matrix4::Identity();
    bool screenMatricesValid_ = false;
    float nearPlane_ = kDefaultNearPlane;
    float farPlane_ = kDefaultFarPlane;
    float screenBlend_ = 1.0f;
    float screenBlendComplement_ = 0.0f;

    // The state caches start at the device's own defaults.
    uint32_t vertexFormat_ = 0;
    int32_t blendSrc_ = kBlendFactorOne;
    int32_t blendDst_ = kBlendFactorZero;
    bool depthTest_ = true;
    bool depthWrite_ = true;
    int32_t depthCompare_ = kDepthCompareDefault;
    int32_t cullMode_ = kCullModeDefault;
    bool wireframe_ = false;
    int32_t shaderSet_ = 0;

    int32_t activeInputSlots_ = kInputSlotCountUnset;
    int32_t transformInputSlots_ = 0;
    std::array<InputSlot, kInputSlots> inputSlots_{};
    std::array<SamplerCodes, kTextureStages> samplerStates_{};

    std::array<int32_t, kTextureStages> textureIds_;
    std::array<int32_t, kAuxResourceSlots> auxResourceIds_;
    int32_t vertexShaderId_ = kNoId;
    int32_t pixelShaderId_ = kNoId;
    std::array<int32_t, kBuiltInShaders> builtInShaderIds_;
    int32_t frameCopyTexture_ = kNoId;
};

}  // namespace game
