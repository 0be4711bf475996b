// The sprite's frame image (frame cache, preparation), bounds and keep-alive,
// queuing and the frame quad.
#include <array>
#include <cmath>
#include <utility>

#include "game/render/animation_data.h"
#include "game/render/device/device_constants.h"
#include "game/render/math/math_constants.h"
#include "game/render/render_queue.h"
#include "game/render/render_state_override.h"
#include "game/render/renderer.h"
#include "game/render/sprite.h"
#include "game/render/sprite_def.h"
#include "game/render/sprite_frame_cache.h"
#include "game/render/sprite_lookup.h"
#include "game/render/textures/texture_manager.h"
#include "game/render/view.h"
#include "game/ui/color_to_argb.h"

namespace game {

namespace {

// The vertex of format kSpriteVertexFormat.
struct SpriteVertex {
    float x, y, z;
    uint32_t color;
    float u, v;
    float lx, ly;  // the corner in the sprite's local frame, for the second texture
};
static_assert(sizeof(SpriteVertex) == 32);

}  // namespace

void Sprite::CreateFrameCache() {
    frameCache = AllocFrameCacheBlock(renderer, this);
    if (frameCache != nullptr) frameCache->Reset();
}

void Sprite::ReleaseFrameCache() {
    if (frameCache == nullptr) return;
    FreeFrameCacheBlock(renderer, frameCache, this);
    frameCache = nullptr;
}

void Sprite::OnStepBegin() {
    DisplayObject::OnStepBegin();
    if (frameCache == nullptr || renderer == nullptr) return;
    TouchFrameCacheBlock(renderer, frameCache);
    // Not prepared in the previous frame: the slots' targets may have gone
    // to other sprites, so the next preparation takes any and redraws.
    if (static_cast<uint32_t>(frameCache->lastFillFrame) != renderer->frameNumber - 1) {
        frameCache->slots[0].textureId = -1;
        frameCache->slots[1].textureId = -1;
    }
}

void Sprite::ComputeWorldTransform() {
    DisplayObject::ComputeWorldTransform();
    float hx = 0.0f;
    float hy = 0.0f;
    if (definition != nullptr) {
        hx = std::fabs(definition->maxScaleX * worldScale.x) *
             static_cast<float>(definition->maxFrameWidth) * kUnitScale;
        hy = std::fabs(definition->maxScaleY * worldScale.y) *
             static_cast<float>(definition->maxFrameHeight) * kUnitScale;
    }
    // The sphere encloses the largest frame at the current scale.
    const float r = std::sqrt(std::fma(hy, hy, hx * hx));
    boundsCentre = {worldPosition.x, worldPosition.y, worldDepth};
    boundsRadius = r;
    boundsMin = {worldPosition.x - r, worldPosition.y - r, worldDepth};
    boundsMax = {worldPosition.x + r, worldPosition.y + r, worldDepth};
}

void Sprite::PrepareFrameImage() {
    const AnimationRecord* record = AnimationOf(animationId);
    AnimationData* data = FrameDataOf(animationId);
    if (record == nullptr || data == nullptr || frameCache == nullptr || renderer == nullptr)
        return;
    FrameCache& cache = *frameCache;
    if (data->frameCount != 0) {
        // A negative clock shows the first frame; one past the data the last.
        uint32_t target = record->firstFrame + FrameIndexOf(drawFrameTime);
        if (target >= data->frameCount - 1) target = data->frameCount - 1;
        FrameCacheSlot& slot = cache.slots[cache.nextSlot];
        bool needsRedraw = false;
        TextureManager* textures = renderer->textureManager;
        if (data->loadState == AnimationData::kFrameSet && textures != nullptr) {
            slot.textureId = textures->AcquireRenderTarget(
                definition->maxFrameWidth, definition->maxFrameHeight, definition->pixelFormat,
                slot.textureId, &needsRedraw);
        }
        if (slot.frame != static_cast<int32_t>(target) || needsRedraw) {
            if (data->loadState == AnimationData::kFrameSet) {
                data->UploadFrame(target, slot.textureId, slot.size, slot.origin);
            } else if (data->loadState == AnimationData::kAtlas) {
                data->GetAtlasFrame(target, cache.region);
            }
            slot.frame = static_cast<int32_t>(target);
        }
        cache.drawSlot = cache.nextSlot;
        cache.nextSlot = 1 - cache.nextSlot;
    }
    cache.lastFillFrame = static_cast<int32_t>(renderer->frameNumber);
}

void Sprite::Draw() {
    View* view = currentView;
    SyncFrame();
    if (view == nullptr || renderer == nullptr) return;
    // Scale before alpha: a zero scale is how sprites are hidden.
    if (IsNearZero(worldScale)) return;
    if (-kSpriteEpsilon <= worldColor.w && worldColor.w <= kSpriteEpsilon) return;
    UpdateWorldTransform();
    const Frustum* frustum = view->GetFrustum();
    if (frustum == nullptr ||
        frustum->Classify(Sphere{boundsCentre, boundsRadius}) == kFrustumOutside)
        return;
    PrepareFrameImage();
    UpdateWorldTransform();
    const float depth = view->GetViewDepth(boundsCentre);
    // The item's reference keeps the sprite until the queue has drawn it.
    if (renderer->renderQueue != nullptr)
        renderer->renderQueue->Submit(RenderItem(this, 0, 0, sortKey, depth));
}

void Sprite::DrawQueued(uint32_t, uint32_t) { DrawFrame(true); }

void Sprite::RenderImmediate() {
    SyncFrame();
    PrepareFrameImage();
    DrawFrame(false);
}

void Sprite::DrawFrame(bool applyState) {
    if (renderer == nullptr) return;
    const AnimationRecord* record = AnimationOf(animationId);
    const AnimationData* data = FrameDataOf(animationId);
    const FrameCacheSlot* slot =
        frameCache != nullptr ? &frameCache->slots[frameCache->drawSlot] : nullptr;
    const bool sheet = data != nullptr && data->loadState == AnimationData::kAtlas;

    const Vec2 s = worldScale;
    const Vec2 root{drawRootOffset.x * s.x, drawRootOffset.y * s.y};
    const float spin = drawExtraRotation + worldRotation;
    const Vec2 anchor{worldPosition.x - root.x, worldPosition.y - root.y};

    // Frame size a and origin b in pixels; pivot p.
    float a[2] = {0.0f, 0.0f};
    float b[2] = {static_cast<float>(kSpriteFramePoint[0]),
                  static_cast<float>(kSpriteFramePoint[1])};
    if (sheet && frameCache != nullptr) {
        a[0] = static_cast<float>(frameCache->region.size[0]);
        a[1] = static_cast<float>(frameCache->region.size[1]);
    } else if (slot != nullptr) {
        a[0] = static_cast<float>(slot->size[0]);
        a[1] = static_cast<float>(slot->size[1]);
        b[0] = static_cast<float>(slot->origin[0]);
        b[1] = static_cast<float>(slot->origin[1]);
    }
    float p[2] = {static_cast<float>(kSpriteFramePoint[0]),
                  static_cast<float>(kSpriteFramePoint[1])};
    Vec2 e = s;
    float pivotAngle = drawPivotRotation;
    if (record != nullptr) {
        p[0] += static_cast<float>(record->offsetX);
        p[1] += static_cast<float>(record->offsetY);
        e = {s.x * record->scaleX, s.y * record->scaleY};
    }
    const float signX = e.x >= 0.0f ? 1.0f : kMirrorSign;
    const float signY = e.y >= 0.0f ? 1.0f : kMirrorSign;
    if (record != nullptr) pivotAngle += signX * record->rotation;

    const float ex = std::fabs(e.x);
    const float ey = std::fabs(e.y);
    const float k = kUnitScale;
    const Vec3 one{1.0f, 1.0f, 1.0f};
    const Transform t1 = TurnedTransform({signX * ex * b[0] * k, signY * ey * b[1] * k, 0.0f}, 0.0f,
                                         {ex * a[0] * k, ey * a[1] * k, 1.0f});
    // The pivot's y term carries no sign.
    const Transform t2 =
        TurnedTransform({signX * ex * p[0] * k, ey * p[1] * k, 0.0f}, pivotAngle, one);
    const Transform t3 = TurnedTransform({anchor.x, anchor.y, worldDepth}, spin, one);
    const Transform t4 = TurnedTransform({-root.x, -root.y, 0.0f}, 0.0f, one);
    Transform w;
    Transform::Concatenate(w, t3, t2);
    Transform::Concatenate(w, w, t1);
    Transform l;
    Transform::Concatenate(l, t4, t2);
    Transform::Concatenate(l, l, t1);

    int32_t id = -1;
    Vec2 uvA = kSpriteZero;
    Vec2 uvB = kAttachStartScale;
    if (data != nullptr && data->loadState == AnimationData::kFrameSet && slot != nullptr) {
        id = slot->textureId;
    } else if (sheet && frameCache != nullptr) {
        const FrameRect& r = frameCache->region;
        id = r.textureId;
        uvA = {r.u, r.v};
        uvB = {r.u + r.du, r.v + r.dv};
    }
    if (e.x < 0.0f) std::swap(uvA.x, uvB.x);
    if (e.y < 0.0f) std::swap(uvA.y, uvB.y);
    if (id == -1) return;

    const uint32_t color =
        textureId != -1 ? ColorToArgb({1.0f, 1.0f, 1.0f, worldColor.w}) : ColorToArgb(worldColor);
    const float lo = kFrameWrapFloor;
    const float hi = kFrameRoundingOffset;
    const std::array<Vec3, 4> corners{
        {{lo, lo, 0.0f}, {lo, hi, 0.0f}, {hi, hi, 0.0f}, {hi, lo, 0.0f}}};
    std::array<Vec3, 4> world;
    std::array<Vec3, 4> local;
    for (size_t i = 0; i < corners.size(); ++i) {
        Transform::TransformPoint(world[i], w, corners[i]);
        Transform::TransformPoint(local[i], l, corners[i]);
        // Nothing that is not a number reaches the device.
        if (!std::isfinite(world[i].x) || !std::isfinite(world[i].y) ||
            !std::isfinite(world[i].z) || !std::isfinite(local[i].x) || !std::isfinite(local[i].y))
            return;
    }
    const auto vertex = [&](size_t i, float u, float v) {
        return SpriteVertex{world[i].x, world[i].y, world[i].z, color,
                            u,          v,          local[i].x, local[i].y};
    };
    // Two triangles, a-b-c and a-c-d.
    const std::array<SpriteVertex, 6> vertices{{vertex(0, uvA.x, uvA.y), vertex(1, uvA.x, uvB.y),
                                                vertex(2, uvB.x, uvB.y), vertex(0, uvA.x, uvA.y),
                                                vertex(2, uvB.x, uvB.y), vertex(3, uvB.x, uvA.y)}};

    RenderDevice& device = renderer->renderDevice;
    DeviceStateOverride blend(renderer, kSpriteBlendSource, kSpriteBlendDestination);
    if (applyState) {
        blend.Apply();
        device.SetShaderSet(textureId != -1 ? kSpriteShaderSetTextured : kSpriteShaderSet);
        device.SetWorldMatrix(kSpriteWorld);
        device.SetVertexFormat(kSpriteVertexFormat);
    }
    device.SetTexture(kSpriteFrameStage, id);
    if (textureId != -1) device.SetTexture(kSpriteSecondStage, textureId);
    device.DrawPrimitives(kPrimitiveTriangleList, vertices.data(),
                          static_cast<uint32_t>(vertices.size()));
    if (applyState) blend.Restore();
}

}  // namespace game
