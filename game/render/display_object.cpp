#include "game/render/display_object.h"

#include <cmath>

#include "game/render/math/math_constants.h"
#include "game/render/render_constants.h"
#include "game/render/renderer.h"
#include "game/ui/angle.h"
#include "game/ui/render_handle.h"

namespace game {
namespace {

float Blend(float from, float to, float t) { return std::fma(to - from, t, from); }

Vec2 Blend(const Vec2& from, const Vec2& to, float t) {
    return {Blend(from.x, to.x, t), Blend(from.y, to.y, t)};
}

// A jump of the half factor or more between two steps is not blended.
float BlendScale(float from, float to, float t) {
    return std::fabs(from - to) < kHalfFactor ? Blend(from, to, t) : to;
}

}  // namespace

DisplayObject::DisplayObject(Renderer* owner)
    : renderer(owner),
      depth(0.0f),
      position(kDisplayDefaultPosition),
      rotation(0.0f),
      scale(kDisplayDefaultScale),
      color(kDisplayDefaultColor),
      worldDepth(0.0f),
      worldPosition(kDisplayDefaultPosition),
      worldRotation(0.0f),
      worldScale(kDisplayDefaultScale),
      worldColor(kDisplayDefaultColor),
      syncFrame(kNeverSynced) {
    AcquireRenderHandle();
}

DisplayObject::~DisplayObject() { ReleaseRenderHandle(); }

void DisplayObject::AcquireRenderHandle() {
    renderHandle = renderer != nullptr ? renderer->AllocRenderHandle(this) : nullptr;
    if (renderHandle != nullptr) renderHandle->InitPayload();
}

void DisplayObject::TouchRenderHandle() {
    if (renderer != nullptr && renderHandle != nullptr) renderer->TouchRenderHandle(renderHandle);
}

void DisplayObject::ReleaseRenderHandle() {
    if (renderHandle == nullptr) return;
    if (renderer != nullptr) renderer->FreeRenderHandle(renderHandle, this);
    renderHandle = nullptr;
}

void DisplayObject::SyncFrame() {
    const uint32_t frame = renderer != nullptr ? renderer->frameNumber : 0;
    if (syncFrame == frame) return;
    UpdateRenderState(synced);
    syncFrame = frame;
    synced = true;
    Invalidate();
}

void DisplayObject::UpdateRenderState(bool interpolate) {
    RenderHandle* h = renderHandle;
    if (h == nullptr) {
        // Nothing to blend from: show the local values.
        worldDepth = depth;
        worldPosition = position;
        worldRotation = rotation;
        worldScale = scale;
        worldColor = color;
        return;
    }
    if (!interpolate) {
        h->depth = depth;
        worldDepth = h->depth;
        h->position = position;
        worldPosition = h->position;
        h->rotation = rotation;
        worldRotation = h->rotation;
        h->scale = scale;
        worldScale = h->scale;
        h->color = color;
        worldColor = h->color;
        return;
    }
    const float t = renderer->interpolationFraction;
    worldDepth = Blend(h->depth, depth, t);
    worldRotation = LerpAngle(h->rotation, rotation, t);
    worldScale = {BlendScale(h->scale.x, scale.x, t), BlendScale(h->scale.y, scale.y, t)};
    worldPosition = Blend(h->position, position, t);
    worldColor = {Blend(h->color.x, color.x, t), Blend(h->color.y, color.y, t),
                  Blend(h->color.z, color.z, t), Blend(h->color.w, color.w, t)};
}

void DisplayObject::ResetInterpolation() {
    Invalidate();
    if (renderHandle == nullptr) {
        UpdateRenderState(false);
        return;
    }
    RenderHandle& h = *renderHandle;
    h.depth = depth;
    worldDepth = h.depth;
    h.position = position;
    worldPosition = h.position;
    h.rotation = rotation;
    worldRotation = h.rotation;
    h.scale = scale;
    worldScale = h.scale;
    h.color = color;
    worldColor = h.color;
}

void DisplayObject::ComputeWorldTransform() {
    transform3d.position = {worldPosition.x, worldPosition.y, worldDepth};
    Quaternion::FromEuler(transform3d.rotation, 0.0f, 0.0f,
                          worldRotation * kDisplayAngleFactor * kAngleScaleB);
    transform3d.scale = {worldScale.x, worldScale.y, kDisplayDepthScale};
    BuildTransformMatrix(transform3d, worldMatrix);
}

void DisplayObject::UpdateWorldTransform() {
    if (worldValid) return;
    ComputeWorldTransform();
    worldValid = true;
}

void DisplayObject::SetPosition(const Vec2& p) {
    Invalidate();
    if (&p != &position) position = p;
}

void DisplayObject::SetScale(const Vec2& s) {
    Invalidate();
    if (&s != &scale) scale = s;
}

void DisplayObject::SetDepth(float d) {
    Invalidate();
    depth = d;
}

void DisplayObject::SetRotation(float angle) {
    Invalidate();
    rotation = angle;
}

void DisplayObject::SetPositionImmediate(const Vec2& p) {
    Invalidate();
    ResetInterpolation();
    position = p;
    if (renderHandle != nullptr) renderHandle->position = position;
    worldPosition = position;
}

void DisplayObject::SetScaleImmediate(const Vec2& s) {
    Invalidate();
    ResetInterpolation();
    scale = s;
    if (renderHandle != nullptr) renderHandle->scale = scale;
    worldScale = scale;
}

void DisplayObject::SetRotationImmediate(float angle) {
    Invalidate();
    ResetInterpolation();
    rotation = angle;
    if (renderHandle != nullptr) renderHandle->rotation = rotation;
    worldRotation = rotation;
}

void DisplayObject::SetColorImmediate(const Vec4& c) {
    color = c;
    if (renderHandle != nullptr) renderHandle->color = color;
    worldColor = color;
}

void MatrixFromRotationTranslation(Matrix4& out, const Quaternion& rotation, const Vec3& position) {
    Quaternion::ToMatrixRotation(rotation, out);
    out.at(0, 3) = 0.0f;
    out.at(1, 3) = 0.0f;
    out.at(2, 3) = 0.0f;
    out.at(3, 0) = position.x;
    out.at(3, 1) = position.y;
    out.at(3, 2) = position.z;
    out.at(3, 3) = 1.0f;
}

void BuildTransformMatrix(const Transform& transform, Matrix4& out) {
    MatrixFromRotationTranslation(out, transform.rotation, transform.position);
    ScaleMatrixRows(out, {transform.scale.x, transform.scale.y, transform.scale.z});
}

}  // namespace game
