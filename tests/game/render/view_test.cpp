// Views on a renderer without graphics: the projection and its hand-over,
// what makes the matrices and the frustum stale, the culling bounds, the
// view depth and the current view's lifetime.
#include "game/render/view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/render/renderer.h"
#include "tests/game/render/renderer_fixture.h"

namespace game::testing {
namespace {

constexpr float kTolerance = 1.0e-5f;

void ExpectNear(const Matrix4& a, const Matrix4& b) {
    for (size_t i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], kTolerance) << "element " << i;
}

void ExpectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, kTolerance);
    EXPECT_NEAR(a.y, b.y, kTolerance);
    EXPECT_NEAR(a.z, b.z, kTolerance);
}

class ViewTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
        renderer_ = Renderer::Get();
    }
    void TearDown() override {
        EXPECT_EQ(currentView, nullptr) << "a test left a current view behind";
        RendererTest::TearDown();
    }
    void Resize(int32_t width, int32_t height) {
        renderer_->renderDevice.SetViewportCached(Viewport{0, 0, width, height, 0.0f, 1.0f, 0});
    }
    static Frustum Expected(View& view, float aspect) {
        Frustum f;
        view.UpdateWorldTransform();
        if (view.projectionType == 0) {
            Frustum::SetPerspective(f, view.worldMatrix, view.fieldOfView, aspect, view.nearPlane,
                                    view.farPlane);
        } else {
            Frustum::SetOrthographic(f, view.worldMatrix, view.orthoHeight, aspect, view.nearPlane,
                                     view.farPlane);
        }
        return f;
    }
    Renderer* renderer_ = nullptr;
};

constexpr float kAspect = 1280.0f / 720.0f;

TEST_F(ViewTest, APerspectiveViewHandsItsProjectionAndViewMatrixToTheRenderer) {
    View view(renderer_);
    EXPECT_EQ(view.projectionType, 0);
    EXPECT_FLOAT_EQ(view.GetAspectRatio(), kAspect);
    view.SetFieldOfView(std::numbers::pi_v<float> / 3.0f);
    view.SetFarPlane(100.0f);
    view.SetPositionImmediate({3.0f, 4.0f});
    view.Activate();
    EXPECT_EQ(currentView, &view);

    const Matrix4& p = view.projectionMatrix;
    const float y = 1.0f / std::tan(std::numbers::pi_v<float> / 6.0f);
    EXPECT_FLOAT_EQ(p.at(1, 1), y);
    EXPECT_FLOAT_EQ(p.at(0, 0), y / kAspect);
    EXPECT_FLOAT_EQ(p.at(2, 2), 100.0f / 99.0f);
    EXPECT_FLOAT_EQ(p.at(3, 2), -100.0f / 99.0f);
    EXPECT_EQ(p.at(2, 3), 1.0f);
    EXPECT_EQ(p.at(3, 3), 0.0f);
    Matrix4 product;
    ExpectNear(MatrixMultiply(product, view.inverseProjection, p), Matrix4::Identity());

    EXPECT_EQ(renderer_->renderDevice.projection(), p);
    EXPECT_EQ(renderer_->renderDevice.projectionKind(), 0);
    EXPECT_EQ(renderer_->renderDevice.farPlane(), 100.0f);
    EXPECT_EQ(renderer_->renderDevice.view(), view.viewMatrix);
    EXPECT_EQ(view.viewMatrix.at(3, 0), -3.0f);
    EXPECT_EQ(view.viewMatrix.at(3, 1), -4.0f);
    EXPECT_EQ(view.GetFrustum()->planes, Expected(view, kAspect).planes);
    view.ClearCurrent();
}

TEST_F(ViewTest, AnyNonZeroTypeIsOrthographic) {
    for (int32_t type : {1, 3, -1}) {
        View view(renderer_);
        view.SetProjectionType(type);
        view.SetOrthoHeight(10.0f);
        view.SetFarPlane(100.0f);
        view.Activate();
        const Matrix4& p = view.projectionMatrix;
        EXPECT_FLOAT_EQ(p.at(1, 1), 0.2f) << type;
        EXPECT_FLOAT_EQ(p.at(0, 0), 0.2f / kAspect) << type;
        EXPECT_FLOAT_EQ(p.at(2, 2), 1.0f / 99.0f) << type;
        EXPECT_FLOAT_EQ(p.at(3, 2), -1.0f / 99.0f) << type;
        EXPECT_EQ(p.at(2, 3), 0.0f) << type;
        EXPECT_EQ(p.at(3, 3), 1.0f) << type;
        EXPECT_EQ(view.GetFrustum()->planes, Expected(view, kAspect).planes) << type;
        // The volume's box: half the height around the axis, from the eye to
        // the far plane.
        ExpectNear(view.boundsMin, {-5.0f * kAspect, -5.0f, 0.0f});
        ExpectNear(view.boundsMax, {5.0f * kAspect, 5.0f, 100.0f});
        ExpectNear(view.boundsCentre, {0.0f, 0.0f, 50.0f});
    }
}

TEST_F(ViewTest, ReactivatingKeepsTheProjectionButSendsBothMatricesAgain) {
    View view(renderer_);
    view.Activate();
    EXPECT_TRUE(view.IsProjectionValid());
    // Marks what a rebuild would overwrite.
    view.projectionMatrix.at(0, 0) = 42.0f;
    renderer_->SetProjection(Matrix4::Identity(), 1, 1.0f, 2.0f);
    renderer_->SetViewProjection(Matrix4{});
    view.Activate();
    EXPECT_EQ(renderer_->renderDevice.projection().at(0, 0), 42.0f);
    EXPECT_EQ(renderer_->renderDevice.view(), view.viewMatrix);

    // Another view taking over, then this one again: rebuilt.
    {
        View other(renderer_);
        other.Activate();
        EXPECT_EQ(currentView, &other);
    }
    EXPECT_EQ(currentView, nullptr);
    view.Activate();
    EXPECT_NE(view.projectionMatrix.at(0, 0), 42.0f);
    view.ClearCurrent();
}

TEST_F(ViewTest, ADisplaySizeChangeRebuildsTheFrustumWithoutASetter) {
    View view(renderer_);
    const Frustum before = *view.GetFrustum();
    EXPECT_TRUE(view.IsFrustumValid());
    Resize(640, 720);
    EXPECT_FALSE(view.IsFrustumValid());
    EXPECT_NE(view.GetFrustum()->planes, before.planes);
    EXPECT_EQ(view.GetFrustum()->planes, Expected(view, 640.0f / 720.0f).planes);
    // No width: the aspect falls back to 1.
    Resize(0, 720);
    EXPECT_EQ(view.GetAspectRatio(), 1.0f);
}

TEST_F(ViewTest, MovingRebuildsViewMatrixBoundsAndFrustumButNotTheProjection) {
    View view(renderer_);
    view.SetProjectionType(1);
    view.SetOrthoHeight(10.0f);
    view.SetFarPlane(100.0f);
    view.Activate();
    const Vec3 centre = view.boundsCentre;
    view.projectionMatrix.at(0, 0) = 42.0f;

    view.SetPositionImmediate({10.0f, 20.0f});
    EXPECT_FALSE(view.IsFrustumValid());
    EXPECT_TRUE(view.IsProjectionValid());
    const Matrix4& m = *view.GetViewMatrix();
    EXPECT_EQ(m.at(3, 0), -10.0f);
    EXPECT_EQ(m.at(3, 1), -20.0f);
    ExpectNear(view.boundsCentre, {centre.x + 10.0f, centre.y + 20.0f, centre.z});
    EXPECT_EQ(view.GetFrustum()->planes, Expected(view, kAspect).planes);
    view.Activate();
    EXPECT_EQ(renderer_->renderDevice.projection().at(0, 0), 42.0f);
    EXPECT_EQ(renderer_->renderDevice.view(), m);
    view.ClearCurrent();
}

TEST_F(ViewTest, AViewportChangeMakesTheCurrentViewStale) {
    View view(renderer_);
    view.Activate();
    ASSERT_TRUE(view.IsProjectionValid() && view.worldValid);
    view.GetFrustum();
    renderer_->renderDevice.SetViewportCached(Viewport{8, 0, 1280, 720, 0.0f, 1.0f, 0});
    EXPECT_FALSE(view.projectionValid);
    EXPECT_FALSE(view.frustumValid);
    EXPECT_FALSE(view.worldValid);
    view.ClearCurrent();
}

TEST_F(ViewTest, DestroyingTheCurrentViewLeavesNoneCurrent) {
    View* view = new (kMemoryTagGameObject) View(renderer_);
    View* other = new (kMemoryTagGameObject) View(renderer_);
    view->Activate();
    other->Release();  // not current: nothing changes
    EXPECT_EQ(currentView, view);
    view->Release();
    EXPECT_EQ(currentView, nullptr);
    // The device layer no longer marks it (a use after free otherwise).
    Resize(640, 480);
}

TEST_F(ViewTest, DegenerateSettingsKeepTheLastUsableMatrices) {
    View view(renderer_);
    view.SetProjectionType(1);
    view.Activate();
    const Matrix4 projection = view.projectionMatrix;
    const Matrix4 viewMatrix = view.viewMatrix;
    view.SetOrthoHeight(0.0f);
    view.SetScaleImmediate({0.0f, 0.0f});
    view.Activate();
    EXPECT_EQ(view.projectionMatrix, projection);
    EXPECT_EQ(view.viewMatrix, viewMatrix);
    EXPECT_TRUE(IsFinite(renderer_->renderDevice.projection()));
    EXPECT_TRUE(IsFinite(renderer_->renderDevice.view()));

    view.SetProjectionType(0);
    view.SetFieldOfView(0.0f);
    view.Activate();
    EXPECT_EQ(view.projectionMatrix, projection);
    view.ClearCurrent();
}

TEST_F(ViewTest, TheViewDepthIsThePointAgainstTheViewMatrixThirdColumn) {
    View view(renderer_);
    view.SetPositionImmediate({3.0f, 4.0f});
    view.SetDepth(5.0f);
    view.SyncFrame();
    // The view looks along +z from (3, 4, 5).
    EXPECT_EQ(view.GetViewDepth({3.0f, 4.0f, 5.0f}), 0.0f);
    EXPECT_EQ(view.GetViewDepth({-7.0f, 9.0f, 15.0f}), 10.0f);

    view.UpdateWorldTransform();
    for (size_t i = 0; i < 16; ++i) view.viewMatrix.m[i] = static_cast<float>(i + 1) * 0.5f;
    const auto& m = view.viewMatrix.m;
    EXPECT_EQ(view.GetViewDepth({0.0f, 0.0f, 0.0f}), m[14]);
    EXPECT_EQ(view.GetViewDepth({1.0f, 0.0f, 0.0f}), m[2] + m[14]);
    EXPECT_FLOAT_EQ(view.GetViewDepth({2.0f, -3.0f, 4.0f}),
                    2.0f * m[2] - 3.0f * m[6] + 4.0f * m[10] + m[14]);
}

}  // namespace
}  // namespace game::testing
