// The sprite's fixed step (parent follow, clock, root motion), its frame
// hook (interpolated draw values, the parent's attach point) and the attach
// point queries.
#include <cmath>

#include "game/render/animation_data.h"
#include "game/render/renderer.h"
#include "game/render/sprite.h"
#include "game/render/sprite_def.h"
#include "game/render/sprite_frame_cache.h"
#include "game/render/sprite_lookup.h"
#include "game/ui/angle.h"
#include "game/ui/render_handle.h"

namespace game {

void Sprite::ResetMotion() {
    rootPoint[0] = kSpriteFramePoint[0];
    rootPoint[1] = kSpriteFramePoint[1];
    motionReset = true;
    drawRootOffset = kSpriteZero;
    previousRootOffset = kSpriteZero;
    rootOffset = kSpriteZero;
}

void Sprite::Update(float dt) {
    previousRootOffset = rootOffset;
    rootDelta = kSpriteZero;
    rootOffset = kSpriteZero;

    if (link != nullptr && link->parent != nullptr) {
        const Sprite& parent = *link->parent;
        position = parent.position;
        // A hidden (zero-scale) child stays hidden.
        if (!IsNearZero(scale)) scale = parent.scale;
        rotation = parent.rotation;
        if (renderHandle != nullptr && parent.renderHandle != nullptr) {
            renderHandle->position = parent.renderHandle->position;
            if (!IsNearZero(renderHandle->scale)) renderHandle->scale = parent.renderHandle->scale;
            renderHandle->rotation = parent.renderHandle->rotation;
        }
        Invalidate();
    }
    if (!animationEnabled) return;

    const AnimationRecord* record = AnimationOf(animationId);
    const AnimationData* data = FrameDataOf(animationId);
    if (record != nullptr && data != nullptr) {
        absoluteFrame = static_cast<int32_t>(record->firstFrame + FrameIndexOf(frameTime));
        const float rate = (playbackSpeed * record->speed) * data->frameRate;
        frameTime = std::fma(rate, dt, frameTime);
        ApplyFrame(false);
    }

    record = AnimationOf(animationId);
    data = FrameDataOf(animationId);
    if (record != nullptr && data != nullptr) {
        frameSize[0] = data->frameWidth;
        frameSize[1] = data->frameHeight;
        const std::optional<AttachPoint> point =
            ReadAttachPoint(data, kRootAttachPointName, record->firstFrame + frame);
        if (point) {
            // Reversed animations measure from their last frame.
            uint32_t baseFrame = record->firstFrame;
            if (record->reverse && record->frameCount != 0) baseFrame += record->frameCount - 1;
            const std::optional<AttachPoint> base =
                ReadAttachPoint(data, kRootAttachPointName, baseFrame);
            const int32_t baseX = base ? base->x : kSpriteFramePoint[0];
            const int32_t baseY = base ? base->y : kSpriteFramePoint[1];
            const int32_t newRoot[2] = {point->x - baseX, point->y - baseY};
            const int32_t delta[2] = {newRoot[0] - rootPoint[0], newRoot[1] - rootPoint[1]};
            rootPoint[0] = newRoot[0];
            rootPoint[1] = newRoot[1];
            // Signed scale: a mirrored sprite moves the other way; no rotation.
            rootDelta = {static_cast<float>(delta[0]) * kUnitScale * (scale.x * record->scaleX),
                         static_cast<float>(delta[1]) * kUnitScale * (scale.y * record->scaleY)};
            rootOffset = {static_cast<float>(point->x) * kUnitScale,
                          static_cast<float>(point->y) * kUnitScale};
            position.x += rootDelta.x;
            position.y += rootDelta.y;
            Invalidate();
            if (motionReset) previousRootOffset = rootOffset;
        }
    }
    motionReset = false;
}

float Sprite::MaxFrame() const {
    const AnimationRecord* record = AnimationOf(animationId);
    if (record == nullptr) return 0.0f;
    // A count of 0 means the rest of the frame data, as for playback.
    const AnimationData* data = FrameDataOf(animationId);
    const uint32_t count = data != nullptr ? FrameCountOf(*record, *data) : record->frameCount;
    return count >= 2 ? static_cast<float>(count - 1) : 0.0f;
}

void Sprite::UpdateRenderState(bool interpolate) {
    const float maxFrame = MaxFrame();
    DisplayObject::UpdateRenderState(interpolate);
    RenderHandle* h = renderHandle;
    if (interpolate && h != nullptr) {
        const float t = renderer->interpolationFraction;
        drawPivotRotation = LerpAngle(h->previousPivotRotation, pivotRotation, t);
        drawExtraRotation = LerpAngle(h->previousExtraRotation, extraRotation, t);
        drawRootOffset = {std::fma(rootOffset.x - previousRootOffset.x, t, previousRootOffset.x),
                          std::fma(rootOffset.y - previousRootOffset.y, t, previousRootOffset.y)};
        const AnimationRecord* record = AnimationOf(animationId);
        const float p = previousFrameValue;
        const float c = currentFrameValue;
        if (record == nullptr) {
            drawFrameTime = c;
        } else {
            float v;
            if (!record->reverse) {
                if (p <= c) {
                    v = std::fma(c - p, t, p);
                } else {
                    // The clock wrapped: keep moving upwards past the last frame.
                    v = std::fma(c + maxFrame + 1.0f - p, t, p);
                    if (v > maxFrame + kFrameRoundingOffset) v -= maxFrame + kFrameRoundingOffset;
                }
            } else {
                if (c <= p) {
                    v = std::fma(c - p, t, p);
                } else {
                    v = std::fma((c - maxFrame - 1.0f) - p, t, p);
                    if (v < kFrameWrapFloor) v = v + kFrameRoundingOffset + maxFrame;
                }
            }
            if (!(v < maxFrame)) v = maxFrame;
            if (!(v > 0.0f)) v = 0.0f;
            drawFrameTime = v;
        }
    } else {
        SnapDrawValues();
    }

    if (link != nullptr && link->parent != nullptr) {
        Vec2 p;
        float r = 0.0f;
        Vec2 s;
        if (AttachPointOffset(link->parent, link->attachPointName, &p, &r, &s, 1)) {
            worldPosition.x += p.x;
            worldPosition.y += p.y;
            worldScale = {worldScale.x * s.x, worldScale.y * s.y};
            worldRotation += r;
        } else {
            // Hidden while the parent's frame lacks the point.
            worldScale = kSpriteZero;
        }
        if (link->linkFlag) {
            drawFrameTime = std::fmax(std::fmin(link->parent->drawFrameTime, maxFrame), 0.0f);
        }
    }
}

void Sprite::SnapDrawValues() {
    if (renderHandle != nullptr) {
        renderHandle->previousPivotRotation = pivotRotation;
        renderHandle->previousExtraRotation = extraRotation;
    }
    drawPivotRotation = pivotRotation;
    drawExtraRotation = extraRotation;
    previousRootOffset = rootOffset;
    drawRootOffset = previousRootOffset;
    previousFrameValue = currentFrameValue;
    drawFrameTime = currentFrameValue;
}

void Sprite::ResetInterpolation() {
    DisplayObject::ResetInterpolation();
    const uint32_t before = FrameIndexOf(drawFrameTime);
    SnapDrawValues();
    if (before != FrameIndexOf(drawFrameTime)) {
        absoluteFrame = -1;
        InvalidateFrameCache();
    }
}

bool Sprite::GetAttachPointTransform(const char* name, Vec2* outPosition, float* outRotation,
                                     Vec2* outScale) const {
    const AnimationRecord* record = AnimationOf(animationId);
    const AnimationData* data = FrameDataOf(animationId);
    if (record == nullptr || data == nullptr) return false;
    const std::optional<AttachPoint> point =
        ReadAttachPoint(data, name, record->firstFrame + frame);
    if (!point) return false;
    const float sx = scale.x * record->scaleX;
    const float sy = scale.y * record->scaleY;
    const float a = (sx >= 0.0f ? 1.0f : kMirrorSign) * record->rotation;
    const float b = extraRotation + rotation;
    const Transform tPoint = TurnedTransform({static_cast<float>(point->x) * sx * kUnitScale,
                                              static_cast<float>(point->y) * sy * kUnitScale, 0.0f},
                                             0.0f, {sx, sy, 1.0f});
    const Transform tPivot = TurnedTransform(
        {(static_cast<float>(record->offsetX) * kUnitScale - rootOffset.x) * sx,
         (static_cast<float>(record->offsetY) * kUnitScale - rootOffset.y) * sy, 0.0f},
        a, {1.0f, 1.0f, 1.0f});
    const Transform tSprite =
        TurnedTransform({position.x, position.y, depth}, b, {1.0f, 1.0f, 1.0f});
    Transform t;
    Transform::Concatenate(t, tSprite, tPivot);
    Transform::Concatenate(t, t, tPoint);
    Vec3 at;
    Transform::TransformPoint(at, t, {});
    if (outPosition != nullptr) *outPosition = {at.x, at.y};
    if (outRotation != nullptr)
        *outRotation = sx < 0.0f ? (a + b) - point->rotation : (point->rotation + a) + b;
    if (outScale != nullptr) *outScale = {point->scaleX * sx, point->scaleY * sy};
    return true;
}

bool Sprite::GetAttachPointOffset(const char* name, Vec2* outPosition, float* outRotation,
                                  Vec2* outScale) {
    return AttachPointOffset(this, name, outPosition, outRotation, outScale, 1);
}

bool Sprite::AttachPointOffset(Sprite* sprite, const char* name, Vec2* outPosition,
                               float* outRotation, Vec2* outScale, uint32_t depth) {
    // AttachChild keeps chains acyclic and short; the walk is bounded anyway.
    if (depth > kSpriteAttachChainLimit) return false;
    sprite->SyncFrame();
    const AnimationRecord* record = sprite->AnimationOf(sprite->animationId);
    const AnimationData* data = sprite->FrameDataOf(sprite->animationId);
    if (record == nullptr || data == nullptr) return false;
    const std::optional<AttachPoint> point =
        ReadAttachPoint(data, name, record->firstFrame + FrameIndexOf(sprite->drawFrameTime));
    if (!point) return false;
    const float sx = sprite->worldScale.x * record->scaleX;
    const float sy = sprite->worldScale.y * record->scaleY;
    const float a = (sx >= 0.0f ? 1.0f : kMirrorSign) * record->rotation;
    const float b = sprite->worldRotation + sprite->drawExtraRotation;
    const Transform tPoint = TurnedTransform({static_cast<float>(point->x) * sx * kUnitScale,
                                              static_cast<float>(point->y) * sy * kUnitScale, 0.0f},
                                             0.0f, {1.0f, 1.0f, 1.0f});
    const Transform tPivot = TurnedTransform(
        {(static_cast<float>(record->offsetX) * kUnitScale - sprite->drawRootOffset.x) * sx,
         (static_cast<float>(record->offsetY) * kUnitScale - sprite->drawRootOffset.y) * sy, 0.0f},
        a, {1.0f, 1.0f, 1.0f});
    const Transform tRot = TurnedTransform({}, b, {1.0f, 1.0f, 1.0f});
    Transform t;
    Transform::Concatenate(t, tRot, tPivot);
    Transform::Concatenate(t, t, tPoint);
    Vec3 at;
    Transform::TransformPoint(at, t, {});

    Vec2 parentPosition = kSpriteZero;
    float parentRotation = 0.0f;
    Vec2 parentScale = kAttachStartScale;
    const SpriteLink* l = sprite->link;
    if (l != nullptr && l->parent != nullptr) {
        // A failed level above leaves the start values.
        AttachPointOffset(l->parent, l->attachPointName, &parentPosition, &parentRotation,
                          &parentScale, depth + 1);
    }
    if (outPosition != nullptr) *outPosition = {parentPosition.x + at.x, parentPosition.y + at.y};
    if (outRotation != nullptr) {
        *outRotation = sx < 0.0f ? (a - point->rotation) - parentRotation
                                 : (point->rotation + parentRotation) + a;
    }
    if (outScale != nullptr) {
        *outScale = {parentScale.x * point->scaleX * record->scaleX,
                     point->scaleY * record->scaleY * parentScale.y};
    }
    return true;
}

}  // namespace game
