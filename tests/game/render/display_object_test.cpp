// Display objects on a renderer without graphics: the frame synchronisation
// and its blending, the setters, the world matrix and the render handle's
// lease.
#include "game/render/display_object.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/render/renderer.h"
#include "game/ui/render_handle.h"
#include "tests/game/render/renderer_fixture.h"

namespace game::testing {
namespace {

// Counts the virtual calls the setters make and sees the placement each one
// saw (the calls come before any field is written).
class Probe : public DisplayObject {
public:
    using DisplayObject::DisplayObject;
    void Invalidate() override {
        ++invalidations;
        positionAtInvalidate = position;
        DisplayObject::Invalidate();
    }
    void ResetInterpolation() override {
        ++resets;
        DisplayObject::ResetInterpolation();
    }
    void UpdateRenderState(bool interpolate) override {
        interpolations += interpolate ? 1 : 0;
        snaps += interpolate ? 0 : 1;
        DisplayObject::UpdateRenderState(interpolate);
    }
    int invalidations = 0;
    int resets = 0;
    int interpolations = 0;
    int snaps = 0;
    Vec2 positionAtInvalidate;
};

class DisplayObjectTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
        renderer_ = Renderer::Get();
    }
    Renderer* renderer_ = nullptr;
};

TEST_F(DisplayObjectTest, TheFirstSyncSnapsEveryLocalValueAndASecondInTheFrameDoesNothing) {
    Probe object(renderer_);
    ASSERT_NE(object.renderHandle, nullptr);
    EXPECT_EQ(object.syncFrame, 0xFFFFFFFFu);
    object.depth = 3.0f;
    object.position = {10.0f, 20.0f};
    object.rotation = 45.0f;
    object.scale = {2.0f, 0.5f};
    object.color = {0.1f, 0.2f, 0.3f, 0.4f};
    renderer_->interpolationFraction = 0.5f;

    object.SyncFrame();
    EXPECT_EQ(object.snaps, 1);
    EXPECT_EQ(object.interpolations, 0);
    EXPECT_EQ(object.worldDepth, 3.0f);
    EXPECT_EQ(object.worldPosition, (Vec2{10.0f, 20.0f}));
    EXPECT_EQ(object.worldRotation, 45.0f);
    EXPECT_EQ(object.worldScale, (Vec2{2.0f, 0.5f}));
    EXPECT_EQ(object.worldColor, (Vec4{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(object.renderHandle->position, (Vec2{10.0f, 20.0f}));
    EXPECT_EQ(object.renderHandle->color, (Vec4{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_TRUE(object.synced);
    EXPECT_FALSE(object.worldValid);

    object.position = {30.0f, 40.0f};
    object.SyncFrame();
    EXPECT_EQ(object.snaps + object.interpolations, 1);
    EXPECT_EQ(object.worldPosition, (Vec2{10.0f, 20.0f}));

    renderer_->Update();
    object.SyncFrame();
    EXPECT_EQ(object.interpolations, 1);
    EXPECT_EQ(object.worldPosition, (Vec2{20.0f, 30.0f}));
    // Blending leaves the handle where the last step put it.
    EXPECT_EQ(object.renderHandle->position, (Vec2{10.0f, 20.0f}));
}

TEST_F(DisplayObjectTest, BlendingFollowsTheFraction) {
    struct Case {
        const char* what;
        float fromScale, toScale, fromRotation, toRotation, t;
        float wantScale, wantRotation;
    };
    const Case cases[] = {
        {"a small scale change blends", 1.0f, 1.2f, 0.0f, 0.0f, 0.5f, 1.1f, 0.0f},
        {"a jump of the half factor is shown at once", 1.0f, 1.5f, 0.0f, 0.0f, 0.5f, 1.5f, 0.0f},
        {"fraction 0 shows the last step", 1.0f, 1.2f, 10.0f, 20.0f, 0.0f, 1.0f, 10.0f},
        {"rotation goes the short way round", 1.0f, 1.0f, 350.0f, 10.0f, 0.5f, 1.0f, 0.0f},
        {"and back the other way", 1.0f, 1.0f, 10.0f, 350.0f, 0.25f, 1.0f, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Probe object(renderer_);
        object.scale = {c.fromScale, c.fromScale};
        object.rotation = c.fromRotation;
        object.SyncFrame();
        object.scale = {c.toScale, c.toScale};
        object.rotation = c.toRotation;
        renderer_->interpolationFraction = c.t;
        renderer_->Update();
        object.SyncFrame();
        EXPECT_NEAR(object.worldScale.x, c.wantScale, 1e-6f);
        EXPECT_NEAR(object.worldScale.y, c.wantScale, 1e-6f);
        const float turn = std::fmod(object.worldRotation - c.wantRotation + 360.0f, 360.0f);
        EXPECT_NEAR(std::fmin(turn, 360.0f - turn), 0.0f, 1e-4f) << object.worldRotation;
    }
}

TEST_F(DisplayObjectTest, SettersInvalidateFirstAndImmediateOnesReachHandleAndWorld) {
    Probe object(renderer_);
    object.UpdateWorldTransform();
    ASSERT_TRUE(object.worldValid);

    object.SetPosition(object.position);
    EXPECT_EQ(object.invalidations, 1);
    EXPECT_FALSE(object.worldValid);

    object.SetDepth(4.0f);
    EXPECT_EQ(object.depth, 4.0f);
    EXPECT_EQ(object.position, (Vec2{0.0f, 0.0f}));

    object.SetRotation(1.0f);
    EXPECT_EQ(object.rotation, 1.0f);
    EXPECT_EQ(object.worldRotation, 0.0f);
    object.renderHandle->previousPivotRotation = 7.0f;
    object.ResetInterpolation();
    EXPECT_EQ(object.renderHandle->rotation, 1.0f);
    EXPECT_EQ(object.worldRotation, 1.0f);
    EXPECT_EQ(object.renderHandle->previousPivotRotation, 7.0f);

    const int resetsBefore = object.resets;
    object.SetPositionImmediate({5.0f, 6.0f});
    EXPECT_EQ(object.resets, resetsBefore + 1);
    EXPECT_EQ(object.positionAtInvalidate, (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(object.position, (Vec2{5.0f, 6.0f}));
    EXPECT_EQ(object.renderHandle->position, (Vec2{5.0f, 6.0f}));
    EXPECT_EQ(object.worldPosition, (Vec2{5.0f, 6.0f}));
    EXPECT_FALSE(object.worldValid);

    object.SetScaleImmediate(object.scale);
    EXPECT_EQ(object.resets, resetsBefore + 2);
    EXPECT_EQ(object.worldScale, (Vec2{1.0f, 1.0f}));

    object.SetRotationImmediate(90.0f);
    EXPECT_EQ(object.renderHandle->rotation, 90.0f);
    EXPECT_EQ(object.worldRotation, 90.0f);

    object.UpdateWorldTransform();
    const int invalidations = object.invalidations;
    object.SetColorImmediate({0.0f, 1.0f, 0.0f, 0.5f});
    EXPECT_EQ(object.invalidations, invalidations);
    EXPECT_TRUE(object.worldValid);
    EXPECT_EQ(object.renderHandle->color, (Vec4{0.0f, 1.0f, 0.0f, 0.5f}));
    EXPECT_EQ(object.worldColor, (Vec4{0.0f, 1.0f, 0.0f, 0.5f}));
}

TEST_F(DisplayObjectTest, TheWorldMatrixIsScaleThenRotationThenTranslation) {
    DisplayObject object(renderer_);
    object.worldScale = {2.0f, 3.0f};
    object.worldPosition = {7.0f, 8.0f};
    object.worldDepth = 9.0f;
    object.UpdateWorldTransform();
    const Matrix4 want{{2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1, 0, 7, 8, 9, 1}};
    EXPECT_EQ(object.worldMatrix, want);

    // A quarter turn maps x onto y: row 0 becomes the scaled y axis.
    object.worldRotation = 90.0f;
    object.Invalidate();
    object.UpdateWorldTransform();
    EXPECT_NEAR(object.worldMatrix.at(0, 0), 0.0f, 1e-6f);
    EXPECT_NEAR(object.worldMatrix.at(0, 1), 2.0f, 1e-6f);
    EXPECT_NEAR(object.worldMatrix.at(1, 0), -3.0f, 1e-6f);
    EXPECT_EQ(object.worldMatrix.at(3, 3), 1.0f);
}

TEST_F(DisplayObjectTest, TheHandleIsLeasedStampedAndGivenBack) {
    auto* object = new DisplayObject(renderer_);
    RenderHandle* handle = object->renderHandle;
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->scale, (Vec2{1.0f, 1.0f}));
    EXPECT_EQ(renderer_->handlePool->RecordFor(handle)->owner, object);

    renderer_->Update();
    object->OnStepBegin();
    EXPECT_EQ(renderer_->handlePool->RecordFor(handle)->stamp, renderer_->frameNumber);

    object->ReleaseRenderHandle();
    EXPECT_EQ(object->renderHandle, nullptr);
    EXPECT_EQ(renderer_->handlePool->RecordFor(handle)->owner, nullptr);
    object->ReleaseRenderHandle();
    delete object;
}

TEST_F(DisplayObjectTest, WithoutARendererPoolTheLocalValuesAreShown) {
    DisplayObject object(nullptr);
    EXPECT_EQ(object.renderHandle, nullptr);
    object.position = {1.0f, 2.0f};
    object.SyncFrame();
    object.SetPositionImmediate({3.0f, 4.0f});
    object.ResetInterpolation();
    EXPECT_EQ(object.worldPosition, (Vec2{3.0f, 4.0f}));
}

}  // namespace
}  // namespace game::testing
