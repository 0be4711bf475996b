#include "game/render/image.h"

#include <cmath>
#include <utility>

#include "game/render/device/device_constants.h"
#include "game/render/image_manager.h"
#include "game/render/math/math_constants.h"
#include "game/render/render_constants.h"
#include "game/render/render_queue.h"
#include "game/render/render_state_override.h"
#include "game/render/renderer.h"
#include "game/render/textures/texture_manager.h"
#include "game/render/view.h"
#include "game/ui/angle.h"
#include "game/ui/color_to_argb.h"

namespace game {
namespace {

bool Finite(const ImageVertex& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Outside the band [zero - e, zero + e]; a NaN is inside.
bool Away(float value, float zero) {
    return value > zero + kImageDrawEpsilon || value < zero - kImageDrawEpsilon;
}

}  // namespace

Image::Image(Renderer* renderer, ImageManager* manager)
    : DisplayObject(renderer),
      manager(manager),
      width(kImageDefaultWidth),
      height(kImageDefaultHeight) {}

Image::~Image() {
    if (manager != nullptr) manager->Remove(this);
    Unload();
}

bool Image::Load(const char* textureName) {
    Unload();
    TextureManager* textures = renderer != nullptr ? renderer->textureManager : nullptr;
    textureId =
        textures != nullptr ? textures->Acquire(textureName, false, kTextureAcquireTag) : -1;
    loaded = textureId != -1;
    if (loaded) {
        const TextureSize* size = textures->GetTextureSize(textureId);
        width = size->width;
        height = size->height;
    }
    return loaded;
}

void Image::Unload() {
    if (textureId != -1 && renderer != nullptr && renderer->textureManager != nullptr) {
        renderer->textureManager->Release(textureId);
    }
    textureId = -1;
    loaded = false;
}

void Image::ComputeWorldTransform() {
    DisplayObject::ComputeWorldTransform();
    const float hw = static_cast<float>(width) * std::fabs(worldScale.x) * kImageHalfFactor;
    const float hh = static_cast<float>(height) * std::fabs(worldScale.y) * kImageHalfFactor;
    boundsRadius = std::sqrt(hw * hw + hh * hh);
    boundsCentre = {worldPosition.x, worldPosition.y, worldDepth};
    boundsMin = {worldPosition.x - boundsRadius, worldPosition.y - boundsRadius, worldDepth};
    boundsMax = {worldPosition.x + boundsRadius, worldPosition.y + boundsRadius, worldDepth};
}

void Image::Draw() {
    View* view = currentView;
    SyncFrame();
    if (view == nullptr || renderer == nullptr || renderer->renderQueue == nullptr) return;
    // The cheap tests first.
    UpdateWorldTransform();
    if (!Away(worldColor.w, 0.0f)) return;
    if (!Away(worldScale.x, kImageZeroScale.x) && !Away(worldScale.y, kImageZeroScale.y)) return;
    if (view->GetFrustum()->Classify(Sphere{boundsCentre, boundsRadius}) == kFrustumOutside) return;
    const float depth = view->GetViewDepth(boundsCentre);
    renderer->renderQueue->Submit(RenderItem(renderable(), 0, 0, sortKey, depth));
}

void Image::BuildQuad(ImageQuad& out) const {
    float s = 0.0f;
    float c = 0.0f;
    SinCos(worldRotation * kDisplayAngleFactor * kAngleScaleB, &s, &c);
    const uint32_t flags = renderer != nullptr && renderer->textureManager != nullptr
                               ? renderer->textureManager->GetTextureFlags(textureId)
                               : 0;
    const float hw = static_cast<float>(width) * std::fabs(worldScale.x) * kImageHalfFactor;
    const float hh = static_cast<float>(height) * std::fabs(worldScale.y) * kImageHalfFactor;

    float left = 0.0f;
    float right = 1.0f;
    if (worldScale.x < 0.0f) std::swap(left, right);
    float top = 0.0f;
    float bottom = 1.0f;
    // Image files are stored the other way up: their flag and a mirrored y cancel.
    if ((worldScale.y < 0.0f) != ((flags & kTextureFlagImageFile) != 0)) std::swap(top, bottom);

    const uint32_t argb = ColorToArgb(worldColor);
    const float z = worldDepth;
    const float wx = hw * c;  // along right = (c, s)
    const float wy = hw * s;
    const float hx = -hh * s;  // along down = (-s, c)
    const float hy = hh * c;
    const float lx = worldPosition.x - wx;
    const float ly = worldPosition.y - wy;
    const float rx = worldPosition.x + wx;
    const float ry = worldPosition.y + wy;
    out = {{{lx - hx, ly - hy, z, argb, left, top},
            {lx + hx, ly + hy, z, argb, left, bottom},
            {rx + hx, ry + hy, z, argb, right, bottom},
            {lx - hx, ly - hy, z, argb, left, top},
            {rx + hx, ry + hy, z, argb, right, bottom},
            {rx - hx, ry - hy, z, argb, right, top}}};
}

void Image::DrawQueued(uint32_t, uint32_t) {
    if (renderer == nullptr) return;
    ImageQuad quad;
    BuildQuad(quad);
    // A placement that is not a number never reaches the device.
    for (const ImageVertex& v : quad) {
        if (!Finite(v)) return;
    }
    RenderDevice& device = renderer->renderDevice;
    DeviceStateOverride blend(renderer, kImageBlendSource, kImageBlendDestination);
    blend.Apply();
    device.SetShaderSet(kImageShaderSet);
    device.SetWorldMatrix(kImageWorld);
    device.SetVertexFormat(kImageVertexFormat);
    device.SetTexture(0, textureId);
    device.DrawPrimitives(kPrimitiveTriangleList, quad.data(), kImageQuadVertices);
    blend.Restore();
}

}  // namespace game
