// View: the camera as a display object. Its world matrix places the eye
// (rows 0..2 the x, y and z axes, looking along z; row 3 the position); it
// owns the projection, the view matrix (the world matrix's inverse) and the
// frustum that drawing culls against. One view at a time is current:
// Activate makes it so and hands its projection and view matrix to the
// renderer. Matrices and frustum are rebuilt lazily, on the next Activate,
// GetFrustum or GetViewMatrix after a setter, a move, a change of the
// renderer's viewport (MarkStale) or of the display size. Main thread only.
//
// The renderer's device layer keeps the current view to mark it stale; a
// view clears that link with currentView when it stops being current or dies.
#pragma once

#include <array>
#include <cstdint>

#include "game/engine/core/ref_counted.h"
#include "game/engine/math/vec3.h"
#include "game/render/device/device_libraries.h"
#include "game/render/device/matrix.h"
#include "game/render/display_object.h"
#include "game/render/math/frustum.h"

namespace game {

class View : public DisplayObject, public RefCounted, public StaleView {
public:
    explicit View(Renderer* owner);
    ~View() override;

    // Each stores its value and makes projection and frustum stale. Type 0
    // is perspective, any other orthographic.
    void SetProjectionType(int32_t type);
    void SetNearPlane(float value);
    void SetFarPlane(float value);
    void SetFieldOfView(float value);
    void SetOrthoHeight(float value);

    // Scaled display width over display height; 1 when either is 0.
    float GetAspectRatio() const;
    // Built and for the present display size.
    bool IsProjectionValid() const;
    bool IsFrustumValid() const;
    void UpdateProjection();
    void UpdateFrustum();
    const Matrix4* GetViewMatrix();
    const Frustum* GetFrustum();
    // The view-space depth of the world point p.
    float GetViewDepth(const Vec3& p);

    // Makes the view current (a view that was not gets its projection
    // rebuilt), syncs its frame and sends projection and view matrix.
    void Activate();
    // No current view any more, when it was this one.
    void ClearCurrent();

    // Placement changes: the frustum goes stale, the projection stays.
    void Invalidate() override;
    // The base's world matrix, then the view matrix and the culling bounds
    // of the view volume.
    void ComputeWorldTransform() override;
    // The viewport changed: projection and placement are stale.
    void MarkStale() override;

    int32_t projectionType;
    float nearPlane;
    float farPlane;
    float fieldOfView;
    float orthoHeight;
    Matrix4 viewMatrix = Matrix4::Identity();
    Matrix4 projectionMatrix = Matrix4::Identity();
    Matrix4 inverseProjection = Matrix4::Identity();
    bool projectionValid = false;
    bool frustumValid = false;
    Frustum frustum;
    std::array<int32_t, 2> projectionSize{};
    std::array<int32_t, 2> frustumSize{};

private:
    // Scaled display width and display height; 0, 0 without a renderer.
    std::array<int32_t, 2> DisplaySize() const;
};

// The active view; null when none is.
extern View* currentView;

}  // namespace game
