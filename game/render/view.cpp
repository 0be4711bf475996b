#include "game/render/view.h"

#include <cmath>

#include "game/render/math/axis_box.h"
#include "game/render/math/math_constants.h"
#include "game/render/math/oriented_box.h"
#include "game/render/render_constants.h"
#include "game/render/renderer.h"

namespace game {

View* currentView = nullptr;

View::View(Renderer* owner)
    : DisplayObject(owner),
      projectionType(kViewPerspective),
      nearPlane(kViewDefaultNearPlane),
      farPlane(kViewDefaultFarPlane),
      fieldOfView(kViewDefaultFieldOfView),
      orthoHeight(kViewDefaultOrthoHeight) {}

View::~View() { ClearCurrent(); }

void View::SetProjectionType(int32_t type) {
    projectionType = type;
    projectionValid = false;
    frustumValid = false;
}

void View::SetNearPlane(float value) {
    nearPlane = value;
    projectionValid = false;
    frustumValid = false;
}

void View::SetFarPlane(float value) {
    farPlane = value;
    projectionValid = false;
    frustumValid = false;
}

void View::SetFieldOfView(float value) {
    fieldOfView = value;
    projectionValid = false;
    frustumValid = false;
}

void View::SetOrthoHeight(float value) {
    orthoHeight = value;
    projectionValid = false;
    frustumValid = false;
}

std::array<int32_t, 2> View::DisplaySize() const {
    if (renderer == nullptr) return {0, 0};
    return {renderer->GetScaledDisplayWidth(), renderer->GetDisplayHeight()};
}

float View::GetAspectRatio() const {
    const auto [width, height] = DisplaySize();
    if (width == 0 || height == 0) return kDefaultAspectRatio;
    return static_cast<float>(static_cast<double>(width) / static_cast<double>(height));
}

bool View::IsProjectionValid() const { return projectionValid && projectionSize == DisplaySize(); }

bool View::IsFrustumValid() const { return frustumValid && frustumSize == DisplaySize(); }

void View::UpdateProjection() {
    if (IsProjectionValid()) return;
    const float aspect = GetAspectRatio();
    const float n = nearPlane;
    const float f = farPlane;
    Matrix4 p{};
    if (projectionType == kViewPerspective) {
        const float y = 1.0f / std::tan(kHalfFactor * fieldOfView);
        p.at(1, 1) = y;
        p.at(0, 0) = y / aspect;
        p.at(2, 2) = f / (f - n);
        p.at(2, 3) = 1.0f;
        p.at(3, 2) = -(n * f) / (f - n);
        p.at(3, 3) = 0.0f;
    } else {
        const float s = kOrthoScale / orthoHeight;
        p.at(1, 1) = s;
        p.at(0, 0) = s / aspect;
        p.at(2, 2) = 1.0f / (f - n);
        p.at(3, 2) = (kOrthoDepth / (f - n)) * n;
        p.at(3, 3) = 1.0f;
    }
    Matrix4 inverse;
    MatrixInverse(&inverse, p);
    // Degenerate settings (a zero height or field of view, equal planes)
    // keep the last usable projection: no infinity or NaN is handed on.
    if (IsFinite(p) && IsFinite(inverse)) {
        projectionMatrix = p;
        inverseProjection = inverse;
    }
    projectionSize = DisplaySize();
    projectionValid = true;
}

void View::UpdateFrustum() {
    if (IsFrustumValid()) return;
    const float aspect = GetAspectRatio();
    UpdateWorldTransform();
    if (projectionType != kViewPerspective) {
        Frustum::SetOrthographic(frustum, worldMatrix, orthoHeight, aspect, nearPlane, farPlane);
    } else {
        Frustum::SetPerspective(frustum, worldMatrix, fieldOfView, aspect, nearPlane, farPlane);
    }
    frustumSize = DisplaySize();
    frustumValid = true;
}

const Frustum* View::GetFrustum() {
    UpdateFrustum();
    return &frustum;
}

const Matrix4* View::GetViewMatrix() {
    UpdateWorldTransform();
    return &viewMatrix;
}

float View::GetViewDepth(const Vec3& p) {
    const auto& m = GetViewMatrix()->m;
    float t = m[6] * p.y;
    t = std::fma(m[10], p.z, t);
    t = std::fma(m[2], p.x, t);
    return m[14] + t;
}

void View::ComputeWorldTransform() {
    DisplayObject::ComputeWorldTransform();
    Matrix4 inverse;
    MatrixInverse(&inverse, worldMatrix);
    // A zero scale has no inverse: the view keeps the last one it had.
    if (IsFinite(inverse)) viewMatrix = inverse;

    const float aspect = GetAspectRatio();
    const float f = farPlane;
    const float h = kHalfFactor;
    const Matrix4& w = worldMatrix;
    const Vec3 axisX{w.at(0, 0), w.at(0, 1), w.at(0, 2)};
    const Vec3 axisY{w.at(1, 0), w.at(1, 1), w.at(1, 2)};
    const Vec3 axisZ{w.at(2, 0), w.at(2, 1), w.at(2, 2)};
    const float reach = f * h;
    const Vec3 centre{w.at(3, 0) + axisZ.x * reach, w.at(3, 1) + axisZ.y * reach,
                      w.at(3, 2) + axisZ.z * reach};
    const Vec3 halfExtents =
        projectionType == kViewPerspective
            ? Vec3{f * std::tan(h * fieldOfView * aspect), f * std::tan(h * fieldOfView), reach}
            : Vec3{h * orthoHeight * aspect, h * orthoHeight, reach};
    OrientedBox box;
    OrientedBox::SetFromAxes(box, centre, axisX, axisY, axisZ, halfExtents);
    AxisBox bounds;
    OrientedBox::GetAxisAlignedBounds(box, bounds);
    boundsMin = bounds.min;
    boundsMax = bounds.max;
    Sphere sphere;
    OrientedBox::GetBoundingSphere(box, sphere);
    boundsCentre = sphere.centre;
    boundsRadius = sphere.radius;
}

void View::Invalidate() {
    frustumValid = false;
    DisplayObject::Invalidate();
}

void View::MarkStale() {
    projectionValid = false;
    Invalidate();
}

void View::Activate() {
    if (currentView != this) {
        currentView = this;
        projectionValid = false;
        Invalidate();
    }
    if (renderer != nullptr) renderer->SetCurrentView(this);
    SyncFrame();
    UpdateProjection();
    if (renderer != nullptr) {
        renderer->SetProjection(projectionMatrix, projectionType, nearPlane, farPlane);
    }
    UpdateWorldTransform();
    if (renderer != nullptr) renderer->SetViewProjection(viewMatrix);
}

void View::ClearCurrent() {
    if (currentView != this) return;
    currentView = nullptr;
    // The device layer holds no view that is not current, so none that dies.
    if (renderer != nullptr) renderer->SetCurrentView(nullptr);
}

}  // namespace game
