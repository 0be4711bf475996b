// Sprite steps and frames: the clock, root motion, interpolated draw values
// across a wrap, the parent's attach point and the attach queries.
#include <gtest/gtest.h>

#include "game/render/renderer.h"
#include "game/render/sprite.h"
#include "tests/game/render/sprite_fixture.h"

namespace game::testing {
namespace {

class SpriteUpdateTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        AddData("walk", 2, 30.0f,
                {{"root", {{10, 0}, {14, 0}}}, {"hand", {{10, 5, 2.0f, 3.0f, 30.0f}}}});
        AddData("long", 10, 30.0f);
        Define("hero", {{"walk", "walk", 0, 2, true},
                        {"walkBack", "walk", 0, 2, true, true},
                        {"long", "long", 0, 10, true},
                        {"longBack", "long", 0, 10, true, true},
                        {"rest", "long", 6, 0, true}});
    }
    // Draw values of the next renderer frame at fraction t.
    void SyncAt(Sprite& sprite, float t) {
        r_->interpolationFraction = t;
        ++r_->frameNumber;
        sprite.SyncFrame();
    }
};

TEST_F(SpriteUpdateTest, TheClockAdvancesByRateSpeedAndStep) {
    struct Case {
        float dt;
        float speed;
        float playbackSpeed;
        float advance;
    };
    const Case cases[] = {{1.0f / 60.0f, 1.0f, 1.0f, 0.5f},
                          {1.0f / 60.0f, 2.0f, 1.0f, 1.0f},
                          {1.0f / 60.0f, 1.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SpritePtr sprite = Create("hero");
        ASSERT_TRUE(sprite->PlayAnimation("long", false));
        sprite->definition->animations[2].speed = c.speed;
        sprite->playbackSpeed = c.playbackSpeed;
        sprite->Update(c.dt);
        EXPECT_FLOAT_EQ(sprite->frameTime, c.advance) << c.speed << " " << c.playbackSpeed;
    }
}

TEST_F(SpriteUpdateTest, RootMotionMovesByTheSignedScale) {
    struct Case {
        const char* animation;
        Vec2 scale;
        float moved;
    };
    // Forwards the root goes 10 -> 14. Reversed, the first step shows frame 0,
    // measured from the last frame (14): 4 pixels back.
    const Case cases[] = {{"walk", {1.0f, 1.0f}, 4.0f * kUnitScale},
                          {"walk", {-1.0f, 1.0f}, -4.0f * kUnitScale},
                          {"walk", {-2.0f, 1.0f}, -8.0f * kUnitScale},
                          {"walkBack", {1.0f, 1.0f}, -4.0f * kUnitScale}};
    for (const Case& c : cases) {
        SpritePtr sprite = Create("hero");
        ASSERT_TRUE(sprite->PlayAnimation(c.animation, false));
        sprite->scale = c.scale;
        sprite->Update(0.05f);  // 1.5 frames
        EXPECT_FLOAT_EQ(sprite->position.x, c.moved) << c.animation << " " << c.scale.x;
        EXPECT_EQ(sprite->position.y, 0.0f);
        // The first step after a change does not interpolate from the old offset.
        EXPECT_EQ(sprite->previousRootOffset, sprite->rootOffset) << c.animation;
        sprite->Update(0.05f);  // the same frame again: no further motion
        EXPECT_FLOAT_EQ(sprite->position.x, c.moved) << c.animation;
    }
}

TEST_F(SpriteUpdateTest, DrawFrameTimeInterpolatesAndWrapsUpwards) {
    SpritePtr sprite = Create("hero");
    ASSERT_TRUE(sprite->PlayAnimation("long", false));
    SyncAt(*sprite, 0.0f);  // the first sync snaps
    sprite->previousFrameValue = 3.0f;
    sprite->currentFrameValue = 4.0f;
    SyncAt(*sprite, 0.5f);
    EXPECT_FLOAT_EQ(sprite->drawFrameTime, 3.5f);

    // 9 -> 0 forwards and 0 -> 9 backwards never pass through the middle
    // frames, and stay inside [0, 9].
    struct Case {
        const char* animation;
        float previous;
        float current;
    };
    for (const Case& c : {Case{"long", 9.0f, 0.0f}, Case{"longBack", 0.0f, 9.0f}}) {
        ASSERT_TRUE(sprite->PlayAnimation(c.animation, false));
        for (int step = 0; step <= 20; ++step) {
            sprite->previousFrameValue = c.previous;
            sprite->currentFrameValue = c.current;
            SyncAt(*sprite, static_cast<float>(step) / 20.0f);
            const float v = sprite->drawFrameTime;
            EXPECT_TRUE(v >= 0.0f && v <= 9.0f) << c.animation << " " << step << ": " << v;
            EXPECT_TRUE(v <= 1.0f || v >= 8.0f) << c.animation << " " << step << ": " << v;
        }
    }
    // The first half of the forward wrap stays on 9, the second shows 0.
    ASSERT_TRUE(sprite->PlayAnimation("long", false));
    sprite->previousFrameValue = 9.0f;
    sprite->currentFrameValue = 0.0f;
    SyncAt(*sprite, 0.25f);
    EXPECT_EQ(sprite->drawFrameTime, 9.0f);
    SyncAt(*sprite, 0.75f);
    EXPECT_FLOAT_EQ(sprite->drawFrameTime, 0.25f);

    // A frame count of 0 plays the rest of the frame data, and blends over it.
    ASSERT_TRUE(sprite->PlayAnimation("rest", false));
    sprite->previousFrameValue = 1.0f;
    sprite->currentFrameValue = 2.0f;
    SyncAt(*sprite, 0.5f);
    EXPECT_FLOAT_EQ(sprite->drawFrameTime, 1.5f);

    // Without an animation the value is taken as it is.
    sprite->PlayAnimation("missing", false);
    sprite->currentFrameValue = 12.0f;
    SyncAt(*sprite, 0.5f);
    EXPECT_EQ(sprite->drawFrameTime, 12.0f);
}

TEST_F(SpriteUpdateTest, AChildFollowsItsParentsPointAndHidesWhileTheFrameLacksIt) {
    SpritePtr parent = Create("hero");
    SpritePtr child = Create("hero");
    parent->SetPositionImmediate({100.0f, 50.0f});
    ASSERT_TRUE(Sprite::AttachChild(parent.get(), child.get(), "hand", false));
    child->Update(0.0f);
    EXPECT_EQ(child->position, (Vec2{100.0f, 50.0f}));
    SyncAt(*child, 0.0f);
    // The hand of frame 0 is at (10, 5) and scales by (2, 3).
    EXPECT_EQ(child->worldPosition, (Vec2{110.0f, 55.0f}));
    EXPECT_EQ(child->worldScale, (Vec2{2.0f, 3.0f}));
    EXPECT_FLOAT_EQ(child->worldRotation, 30.0f);

    parent->GotoFrame(1, true);  // frame 1 has no hand
    SyncAt(*child, 0.0f);
    EXPECT_EQ(child->worldScale, (Vec2{0.0f, 0.0f}));
    parent->GotoFrame(0, true);
    SyncAt(*child, 0.0f);
    EXPECT_EQ(child->worldScale, (Vec2{2.0f, 3.0f}));

    // A hidden child stays hidden while it follows.
    child->scale = {0.0f, 0.0f};
    parent->SetRotationImmediate(45.0f);
    child->Update(0.0f);
    EXPECT_EQ(child->scale, (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(child->rotation, 45.0f);
}

TEST_F(SpriteUpdateTest, AttachPointTransformInLocalSpace) {
    SpritePtr sprite = Create("hero");
    sprite->position = {100.0f, 0.0f};
    Vec2 position;
    float rotation = 0.0f;
    Vec2 scale;
    ASSERT_TRUE(sprite->GetAttachPointTransform("hand", &position, &rotation, &scale));
    EXPECT_FLOAT_EQ(position.x, 110.0f);
    EXPECT_FLOAT_EQ(position.y, 5.0f);
    EXPECT_FLOAT_EQ(rotation, 30.0f);
    EXPECT_EQ(scale, (Vec2{2.0f, 3.0f}));

    // Mirrored: x turns over and the point's rotation is subtracted.
    sprite->scale = {-1.0f, 1.0f};
    ASSERT_TRUE(sprite->GetAttachPointTransform("hand", &position, &rotation, nullptr));
    EXPECT_FLOAT_EQ(position.x, 90.0f);
    EXPECT_FLOAT_EQ(rotation, -30.0f);

    Vec2 untouched{7.0f, 7.0f};
    EXPECT_FALSE(sprite->GetAttachPointTransform("foot", &untouched, nullptr, nullptr));
    sprite->GotoFrame(1, true);
    EXPECT_FALSE(sprite->GetAttachPointTransform("hand", &untouched, nullptr, nullptr));
    EXPECT_EQ(untouched, (Vec2{7.0f, 7.0f}));
}

}  // namespace
}  // namespace game::testing
