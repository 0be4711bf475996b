// Drawing a sprite on a renderer without graphics: what Draw queues and
// what it skips, the device state each frame entry leaves behind, the second
// texture's shader set, and frames that are not drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "game/render/render_queue.h"
#include "game/render/renderer.h"
#include "game/render/sprite.h"
#include "game/render/sprite_frame_cache.h"
#include "game/render/textures/texture_manager.h"
#include "game/render/view.h"
#include "tests/game/render/sprite_fixture.h"

namespace game::testing {
namespace {

class SpriteDrawTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        AcquireFrameSet();
        Define("walker", {{"walk", "frames/walk.fst", 0, 4, true}});
        sprite_ = Create("walker");
        ASSERT_NE(sprite_, nullptr);
        NextFrame();
        sprite_->SyncFrame();
        sprite_->PrepareFrameImage();
        target_ = sprite_->frameCache->slots[sprite_->frameCache->drawSlot].textureId;
        ASSERT_NE(target_, -1);
        other_ = r_->textureManager->AcquireBlank("other", 4, 4, 6, 0, kTextureAcquireTag, false);
        ASSERT_NE(other_, -1);
        // A caller's state, which only the texture stages may change.
        RenderDevice& device = r_->renderDevice;
        device.SetBlendFactors(1, 0);
        device.SetShaderSet(3);
        device.SetVertexFormat(10);
        world_.at(3, 0) = 5.0f;
        device.SetWorldMatrix(world_);
        device.SetTexture(0, other_);
        device.SetTexture(1, other_);
    }
    void TearDown() override {
        sprite_.reset();
        r_->renderDevice.ReleaseBoundResources();
        r_->textureManager->Release(other_);
        SpriteTest::TearDown();
    }
    void ExpectCallersState(int32_t stage0, int32_t stage1) {
        const RenderDevice& device = r_->renderDevice;
        EXPECT_EQ(device.blendSrc(), 1);
        EXPECT_EQ(device.blendDst(), 0);
        EXPECT_EQ(device.shaderSet(), 3);
        EXPECT_EQ(device.vertexFormat(), 10u);
        EXPECT_EQ(device.world(), world_);
        EXPECT_EQ(device.textureId(0), stage0);
        EXPECT_EQ(device.textureId(1), stage1);
    }

    SpritePtr sprite_;
    int32_t target_ = -1;
    int32_t other_ = -1;
    Matrix4 world_ = Matrix4::Identity();
};

TEST_F(SpriteDrawTest, TheQueuedDrawSetsItsStateAndPutsTheBlendPairBack) {
    sprite_->DrawQueued(7, 9);
    const RenderDevice& device = r_->renderDevice;
    EXPECT_EQ(device.blendSrc(), 1);
    EXPECT_EQ(device.blendDst(), 0);
    EXPECT_EQ(device.shaderSet(), kSpriteShaderSet);
    EXPECT_EQ(device.vertexFormat(), kSpriteVertexFormat);
    EXPECT_EQ(device.world(), kSpriteWorld);
    EXPECT_EQ(device.textureId(0), target_);

    ASSERT_TRUE(sprite_->SetTextureId(other_));
    sprite_->DrawQueued(0, 0);
    EXPECT_EQ(device.shaderSet(), kSpriteShaderSetTextured);
    EXPECT_EQ(device.textureId(1), other_);
}

TEST_F(SpriteDrawTest, TheImmediateDrawBindsOnlyTheTextures) {
    sprite_->RenderImmediate();  // prepares the other slot
    ExpectCallersState(sprite_->frameCache->slots[sprite_->frameCache->drawSlot].textureId, other_);
    EXPECT_NE(r_->renderDevice.textureId(0), target_);
}

TEST_F(SpriteDrawTest, FramesThatCannotBeDrawnReachNoDevice) {
    // A position that is not a number.
    sprite_->worldPosition.x = std::numeric_limits<float>::quiet_NaN();
    sprite_->DrawQueued(0, 0);
    ExpectCallersState(other_, other_);
    // No frame image.
    sprite_->worldPosition.x = 0.0f;
    sprite_->frameCache->slots[sprite_->frameCache->drawSlot].textureId = -1;
    sprite_->DrawFrame(true);
    ExpectCallersState(other_, other_);
    // No animation.
    sprite_->PlayAnimation("missing", false);
    sprite_->DrawFrame(false);
    ExpectCallersState(other_, other_);
}

// An orthographic view 10 units high (17.8 wide) looking along z from 100
// units before the sprites.
class SpriteQueueTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        AcquireFrameSet();
        Define("walker", {{"walk", "frames/walk.fst", 0, 4, true}});
        view_ = std::make_unique<View>(r_);
        view_->SetProjectionType(1);
        view_->SetOrthoHeight(10.0f);
        view_->SetDepth(-100.0f);
        view_->Activate();
    }
    void TearDown() override {
        if (view_ != nullptr) view_->ClearCurrent();
        view_.reset();
        SpriteTest::TearDown();
    }
    std::unique_ptr<View> view_;
};

TEST_F(SpriteQueueTest, AVisibleSpriteIsQueuedWithItsKeyAndViewDepthUntilTheFrameEnds) {
    SpritePtr sprite = Create("walker");
    sprite->sortKey = 7;
    NextFrame();
    sprite->Draw();
    ASSERT_EQ(r_->renderQueue->items.size(), 1u);
    const RenderItem& item = r_->renderQueue->items[0];
    EXPECT_EQ(item.object, static_cast<Renderable*>(sprite.get()));
    EXPECT_EQ(item.layer, 7);
    EXPECT_FLOAT_EQ(item.depth, 100.0f);
    EXPECT_EQ(sprite->count(), 2);  // the queue's reference
    EXPECT_EQ(sprite->frameCache->lastFillFrame, static_cast<int32_t>(r_->frameNumber));
    // The bounds enclose the largest frame (2 x 1) at the sprite's scale.
    EXPECT_FLOAT_EQ(sprite->boundsRadius, std::sqrt(5.0f));
    r_->EndFrame();
    EXPECT_TRUE(r_->renderQueue->items.empty());
    EXPECT_EQ(sprite->count(), 1);
}

TEST_F(SpriteQueueTest, HiddenTransparentOrOutsideSpritesAreNeitherPreparedNorQueued) {
    struct Case {
        const char* what;
        Vec2 position;
        Vec2 scale;
        float alpha;
        bool queued;
    };
    const Case cases[] = {
        {"visible", {0.0f, 0.0f}, {1.0f, 1.0f}, 1.0f, true},
        {"zero scale", {0.0f, 0.0f}, {0.0f, 0.0f}, 1.0f, false},
        {"zero width only", {0.0f, 0.0f}, {0.0f, 1.0f}, 1.0f, true},
        {"zero alpha", {0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, false},
        {"outside", {50.0f, 0.0f}, {1.0f, 1.0f}, 1.0f, false},
        {"across the edge", {9.5f, 0.0f}, {1.0f, 1.0f}, 1.0f, true},
    };
    for (const Case& c : cases) {
        SpritePtr sprite = Create("walker");
        sprite->SetPositionImmediate(c.position);
        sprite->SetScaleImmediate(c.scale);
        sprite->SetColorImmediate({1.0f, 1.0f, 1.0f, c.alpha});
        NextFrame();
        sprite->Draw();
        EXPECT_EQ(r_->renderQueue->items.size(), c.queued ? 1u : 0u) << c.what;
        EXPECT_EQ(sprite->frameCache->lastFillFrame != -1, c.queued) << c.what;
        r_->EndFrame();
    }
    // Without a current view nothing is drawn.
    SpritePtr sprite = Create("walker");
    view_->ClearCurrent();
    NextFrame();
    sprite->Draw();
    EXPECT_TRUE(r_->renderQueue->items.empty());
    EXPECT_EQ(sprite->frameCache->lastFillFrame, -1);
}

}  // namespace
}  // namespace game::testing
