// Matrices, the transform upload, shader sets, input slots, the viewport and
// its stack, and the built-in shader ids.
#include <algorithm>
#include <cmath>

#include "game/render/device/render_device.h"
#include "platform/d3d/render_state.h"

namespace game {
namespace {

bool IsTransformKind(int32_t kind) {
    return kind == kInputSlotKindTransformA || kind == kInputSlotKindTransformB;
}

// The device's viewport is unsigned: a negative field becomes 0.
uint32_t DeviceExtent(int32_t value) { return static_cast<uint32_t>(std::max(value, 0)); }

}  // namespace

bool InputSlotEquals(const InputSlot& a, const InputSlot& b) {
    return a.slotIndex == b.slotIndex && a.kind == b.kind &&
           Vec4NearlyEqual(a.value, b.value, kCompareTolerance);
}

void RenderDevice::SetInputSlotCount(int32_t n) {
    if (n == activeInputSlots_) return;
    activeInputSlots_ = n;
    transformInputSlots_ = 0;
    const int32_t active = std::clamp(n, 0, kInputSlots);
    for (int32_t i = 0; i < active; ++i) {
        if (IsTransformKind(inputSlots_[static_cast<size_t>(i)].kind)) ++transformInputSlots_;
    }
}

void RenderDevice::SetInputSlot(int32_t index, const InputSlot& record) {
    if (index < 0 || index >= kInputSlots) return;
    InputSlot& slot = inputSlots_[static_cast<size_t>(index)];
    if (InputSlotEquals(slot, record)) return;
    if (IsTransformKind(slot.kind)) --transformInputSlots_;
    slot = record;
    if (IsTransformKind(slot.kind)) ++transformInputSlots_;
}

void RenderDevice::BindShaderSet(int32_t set) {
    if (set < 0 || set >= kShaderSets) return;
    const ShaderSetEntry& entry = kShaderSetTable[static_cast<size_t>(set)];
    SetInputSlotCount(entry.activeSlots);
    for (int32_t slot = 0; slot < entry.writtenSlots; ++slot) {
        SetInputSlot(slot, InputSlot{slot, kInputSlotKindPlain, kShaderSetSlotValue});
    }
    SetPixelShaderById(builtInShaderIds_[static_cast<size_t>(entry.pixelShader)]);
    SetVertexShaderById(
        builtInShaderIds_[static_cast<size_t>(kBuiltInPixelShaders + entry.vertexShader)]);
    if (entry.frameCopyStage >= 0) SetTexture(entry.frameCopyStage, frameCopyTexture_);
}

void RenderDevice::Upload(const Matrix4& projection, const Matrix4& worldView) {
    Matrix4 m;
    MatrixMultiply(m, projection, worldView);
    const float s = screenBlend_;
    const float k = screenBlendComplement_;
    // Register r holds column r; the x and y scale and offset are pulled
    // toward the screen centre by the blend.
    float u[16];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) u[r * 4 + c] = m.at(c, r);
    }
    u[0] = m.at(0, 0) * s;
    u[3] = std::fma(-k, m.at(3, 0), m.at(3, 0));
    u[5] = m.at(1, 1) * s;
    u[7] = std::fma(-k, m.at(3, 1), m.at(3, 1));
    // A singular or overflowing matrix keeps the transform the device has.
    for (float v : u) {
        if (!std::isfinite(v)) return;
    }
    d3d::D3DDevice_SetShaderConstantsF(device_, kTransformRegister, u, kTransformRegisters,
                                       kTransformChangeMask);
}

void RenderDevice::UploadTransform(const Matrix4& worldView) { Upload(projection_, worldView); }

void RenderDevice::UploadTransformForProjection(const Matrix4& projection) {
    Upload(projection, worldView_);
}

void RenderDevice::SetProjection(const Matrix4& matrix, int32_t kind, float nearPlane,
                                 float farPlane) {
    if (&matrix != &projection_) projection_ = matrix;
    nearPlane_ = nearPlane;
    projectionKind_ = kind;
    farPlane_ = farPlane;
    UploadTransformForProjection(projection_);
}

void RenderDevice::SetWorldMatrix(const Matrix4& matrix) {
    if (&matrix != &world_) world_ = matrix;
    Matrix4 product;
    worldView_ = MatrixMultiply(product, view_, world_);
    UploadTransform(worldView_);
}

void RenderDevice::SetViewProjection(const Matrix4& matrix) {
    if (&matrix != &view_) view_ = matrix;
    Matrix4 temporary;
    inverseView_ = *MatrixInverse(&temporary, view_);
    worldView_ = MatrixMultiply(temporary, view_, world_);
    UploadTransform(worldView_);
}

void RenderDevice::SetViewport(const Viewport& viewport) {
    const d3d::D3DViewport v{DeviceExtent(viewport.x),
                             DeviceExtent(viewport.y),
                             DeviceExtent(viewport.width),
                             DeviceExtent(viewport.height),
                             viewport.minZ,
                             viewport.maxZ};
    d3d::D3DDevice_SetViewport(device_, &v);
}

void RenderDevice::MarkViewStale() {
    screenMatricesValid_ = false;
    if (currentView_) currentView_->MarkStale();
}

void RenderDevice::SetViewportCached(const Viewport& viewport) {
    if (ViewportEquals(viewport, viewport_, kViewportDepthTolerance)) return;
    // Depths that are not numbers never reach the device.
    if (!std::isfinite(viewport.minZ) || !std::isfinite(viewport.maxZ)) return;
    viewport_ = viewport;
    SetViewport(viewport_);
    MarkViewStale();
}

void RenderDevice::SetAltDisplayScale(bool on) {
    altDisplayScale_ = on;
    MarkViewStale();
}

void RenderDevice::SetScreenBlend(float value) {
    if (!(value < 1.0f)) value = 1.0f;
    if (!(value > kScreenBlendLowerBound)) value = kScreenBlendLowerBound;
    const float d = value - screenBlend_;
    if (d > kCompareTolerance || d < -kCompareTolerance) {
        screenBlend_ = value;
        screenBlendComplement_ = 1.0f - value;
        screenMatricesValid_ = false;
    }
}

namespace {

int32_t ScaledSize(int32_t size, float scale) {
    float y = std::fma(static_cast<float>(size), scale, kScaledSizeRoundingOffset);
    if (!(y > 0.0f)) y = 0.0f;
    // Sizes past the int range are held at its end rather than overflowing.
    constexpr float kLargest = 2147483520.0f;
    return static_cast<int32_t>(std::min(y, kLargest));
}

}  // namespace

int32_t RenderDevice::GetScaledDisplayWidth() const {
    return ScaledSize(viewport_.width, altDisplayScale_ ? altScale_ : normalScale_);
}

int32_t RenderDevice::GetScaledRenderWidth() const {
    return ScaledSize(renderWidth_, altDisplayScale_ ? altScale_ : normalScale_);
}

void RenderDevice::BeginPass() {
    viewportStack_.push_back(viewport_);
    ++passNumber_;
    ++updateCount_;
}

void RenderDevice::EndPass() {
    PopViewport();
    --passNumber_;
}

void RenderDevice::PushViewport(const Viewport& viewport) {
    viewportStack_.push_back(viewport_);
    SetViewportCached(viewport);
}

void RenderDevice::PopViewport() {
    // Popping more than was pushed keeps the current viewport.
    if (viewportStack_.empty()) return;
    SetViewportCached(viewportStack_.back());
    viewportStack_.pop_back();
}

bool RenderDevice::LoadBuiltInShaders() {
    bool complete = true;
    for (int32_t i = 0; i < kBuiltInShaders; ++i) {
        ShaderBindingLibrary* library = i < kBuiltInPixelShaders ? libraries_.pixelShaderLibrary
                                                                 : libraries_.vertexShaderLibrary;
        const int32_t id =
            library ? library->Acquire(kBuiltInShaderNames[static_cast<size_t>(i)]) : kNoId;
        builtInShaderIds_[static_cast<size_t>(i)] = id;
        if (id == kNoId) complete = false;
    }
    return complete;
}

void RenderDevice::ReleaseBuiltInShaders() {
    for (int32_t i = kBuiltInShaders - 1; i >= 0; --i) {
        int32_t& id = builtInShaderIds_[static_cast<size_t>(i)];
        if (id == kNoId) continue;
        ShaderBindingLibrary* library = i < kBuiltInPixelShaders ? libraries_.pixelShaderLibrary
                                                                 : libraries_.vertexShaderLibrary;
        if (library) library->Release(id);
        id = kNoId;
    }
}

}  // namespace game
