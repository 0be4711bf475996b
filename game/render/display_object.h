// DisplayObject: the base of everything the renderer places on screen
// (images, text fields, sprites, views, effects). Game code writes the local
// block; drawing reads only the world block, which SyncFrame produces once
// per renderer frame by blending from the placement the object had at the
// last fixed step (kept in a render handle leased from the renderer's pool)
// towards the local one. The world transform and matrix are rebuilt lazily,
// at the first use after an invalidation. Game thread only.
//
// The handle pool never refuses: when it is full the handle that has gone
// longest without a stamp is taken over by a newer object, and both then
// share its values until the older one is destroyed. Objects that live long
// stamp theirs (TouchRenderHandle).
#pragma once

#include <cstdint>

#include "game/engine/math/vec2.h"
#include "game/engine/math/vec3.h"
#include "game/engine/math/vec4.h"
#include "game/render/device/matrix.h"
#include "game/render/math/transform.h"

namespace game {

class Renderer;
struct RenderHandle;

class DisplayObject {
public:
    explicit DisplayObject(Renderer* owner);
    // Gives the render handle back.
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // At the start of every fixed game step: stamps the render handle, so
    // that the pool keeps it for an object that is still alive.
    virtual void OnStepBegin() { TouchRenderHandle(); }
    // Once per frame, before the frame's fixed steps.
    virtual void OnFrameBegin() {}
    // Marks the world transform stale; classes clear caches of their own too.
    virtual void Invalidate() { worldValid = false; }
    // Invalidate, then every local value into the handle and from there into
    // the world block: the next frame shows it without blending.
    virtual void ResetInterpolation();
    // transform3d and worldMatrix from the world block; classes add bounds.
    virtual void ComputeWorldTransform();
    // The frame hook: without `interpolate` it snaps as ResetInterpolation
    // does (without invalidating); with it, each world value is blended from
    // the handle towards the local value by the renderer's fraction.
    virtual void UpdateRenderState(bool interpolate);

    // Runs UpdateRenderState once per renderer frame (the first time without
    // interpolation), then invalidates.
    void SyncFrame();
    // ComputeWorldTransform when the world transform is stale.
    void UpdateWorldTransform();

    void AcquireRenderHandle();
    // Stamps the handle so that the pool keeps it for this object.
    void TouchRenderHandle();
    // Harmless when there is none.
    void ReleaseRenderHandle();

    // Invalidate first, always, then the local value.
    void SetPosition(const Vec2& p);
    void SetScale(const Vec2& s);
    void SetDepth(float d);
    void SetRotation(float angle);
    // Invalidate and ResetInterpolation first, then the value into the local
    // block, the handle and the world block.
    void SetPositionImmediate(const Vec2& p);
    void SetScaleImmediate(const Vec2& s);
    void SetRotationImmediate(float angle);
    // Colour does not move the object: no virtual call.
    void SetColorImmediate(const Vec4& c);

    Renderer* renderer;

    float depth;
    Vec2 position;
    float rotation;
    Vec2 scale;
    Vec4 color;  // r, g, b, a

    // Null when the renderer had no pool.
    RenderHandle* renderHandle = nullptr;

    float worldDepth;
    Vec2 worldPosition;
    float worldRotation;
    Vec2 worldScale;
    Vec4 worldColor;

    bool synced = false;
    uint32_t syncFrame;

    Transform transform3d;
    Matrix4 worldMatrix = Matrix4::Identity();
    // Culling bounds, written by the classes that cull.
    Vec3 boundsMin;
    Vec3 boundsMax;
    Vec3 boundsCentre;
    float boundsRadius = 0.0f;
    bool worldValid = false;
};

// The world matrix of a transform: scale, then rotation, then translation.
void BuildTransformMatrix(const Transform& transform, Matrix4& out);
// The rotation's 3 x 3 into the upper left, position into row 3, zeros in
// column 3 of rows 0..2.
void MatrixFromRotationTranslation(Matrix4& out, const Quaternion& rotation, const Vec3& position);

}  // namespace game
