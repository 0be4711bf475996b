// Drawing a sprite's frame on a renderer without graphics: the device state
// each entry leaves behind, the second texture's shader set, and frames that
// are not drawn.
#include <gtest/gtest.h>

#include <limits>

#include "game/render/renderer.h"
#include "game/render/sprite.h"
#include "game/render/sprite_frame_cache.h"
#include "game/render/textures/texture_manager.h"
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

}  // namespace
}  // namespace game::testing
