// The sprite's frame-image cache over the game loop's frames: two decodes
// for a frame that does not change, redraws after a skipped frame, one
// target per sprite in a frame, the clamped frame index and the pool's
// stealing of the oldest block.
#include "game/render/sprite_frame_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/render/renderer.h"
#include "game/render/sprite.h"
#include "game/render/textures/texture_manager.h"
#include "tests/game/render/sprite_fixture.h"

namespace game::testing {
namespace {

class SpriteFrameCacheTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        AcquireFrameSet();
        Define("walker", {{"walk", "frames/walk.fst", 0, 4, true}});
    }
    // Whether the last preparation decoded into the drawn slot's target: a
    // decode reshapes the target to the 2 x 1 frame, which is undone here.
    bool Decoded(Sprite& sprite) {
        const int32_t id = sprite.frameCache->slots[sprite.frameCache->drawSlot].textureId;
        const TextureSize* size = r_->textureManager->GetTextureSize(id);
        const bool decoded = size->width == 2 && size->height == 1;
        EXPECT_TRUE(r_->textureManager->ReshapeTexture(id, TextureSize{32, 32}));
        return decoded;
    }
    std::vector<bool> DrawFrames(Sprite& sprite, int count) {
        std::vector<bool> decodes;
        for (int i = 0; i < count; ++i) {
            NextFrame();
            sprite.PrepareFrameImage();
            decodes.push_back(Decoded(sprite));
        }
        return decodes;
    }
};

TEST_F(SpriteFrameCacheTest, AnUnchangedFrameDecodesOncePerSlotAndASkippedFrameRedrawsBoth) {
    SpritePtr sprite = Create("walker");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(DrawFrames(*sprite, 6), (std::vector<bool>{true, true, false, false, false, false}));
    EXPECT_NE(sprite->frameCache->slots[0].textureId, sprite->frameCache->slots[1].textureId);
    NextFrame();  // not drawn in this frame
    EXPECT_EQ(DrawFrames(*sprite, 4), (std::vector<bool>{true, true, false, false}));
    // A new frame decodes once into each slot.
    sprite->drawFrameTime = 2.0f;
    EXPECT_EQ(DrawFrames(*sprite, 3), (std::vector<bool>{true, true, false}));
    const FrameCacheSlot& slot = sprite->frameCache->slots[sprite->frameCache->drawSlot];
    EXPECT_EQ(slot.frame, 2);
    EXPECT_EQ(slot.origin[0], 2);
    EXPECT_EQ(slot.origin[1], -2);
}

TEST_F(SpriteFrameCacheTest, TwoSpritesOfOneDefinitionUseDifferentTargets) {
    SpritePtr a = Create("walker");
    SpritePtr b = Create("walker");
    for (int frame = 0; frame < 3; ++frame) {
        NextFrame();
        a->PrepareFrameImage();
        b->PrepareFrameImage();
        EXPECT_NE(a->frameCache->slots[a->frameCache->drawSlot].textureId,
                  b->frameCache->slots[b->frameCache->drawSlot].textureId)
            << frame;
    }
}

TEST_F(SpriteFrameCacheTest, TheFrameIndexIsClampedToTheData) {
    struct Case {
        float time;
        int32_t frame;
    };
    for (const Case& c : {Case{-3.0f, 0}, Case{1.5f, 1}, Case{9.0f, 3}}) {
        SpritePtr sprite = Create("walker");
        NextFrame();
        sprite->drawFrameTime = c.time;
        sprite->PrepareFrameImage();
        EXPECT_EQ(sprite->frameCache->slots[sprite->frameCache->drawSlot].frame, c.frame) << c.time;
    }
}

TEST_F(SpriteFrameCacheTest, APoolOfBlocksGivesTheOldestToTheNextSprite) {
    std::vector<SpritePtr> sprites;
    sprites.push_back(Create("walker"));
    ++r_->frameNumber;
    for (uint32_t i = 1; i < kSpriteHandlePoolRecords; ++i) sprites.push_back(Create("walker"));
    std::vector<FrameCache*> blocks;
    for (const SpritePtr& s : sprites) blocks.push_back(s->frameCache);
    std::sort(blocks.begin(), blocks.end());
    EXPECT_EQ(std::unique(blocks.begin(), blocks.end()), blocks.end());

    SpritePtr extra = Create("walker");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->frameCache, sprites.front()->frameCache);
    // The robbed sprite's release leaves the block with its new owner.
    sprites.front().reset();
    EXPECT_EQ(r_->spriteBlockPool->RecordFor(extra->frameCache)->owner, extra.get());
}

}  // namespace
}  // namespace game::testing
