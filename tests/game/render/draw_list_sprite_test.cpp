// The draw list's sprite command on a renderer without graphics: what it
// stores, the reference it holds for the frame, and a pass that draws the
// sprite at the command's place and then gives the sprite its own back.
#include <gtest/gtest.h>

#include <cstring>

#include "game/render/draw_list.h"
#include "game/render/renderer.h"
#include "game/render/sprite.h"
#include "tests/game/render/sprite_fixture.h"

namespace game::testing {
namespace {

class DrawListSpriteTest : public SpriteTest {};

TEST_F(DrawListSpriteTest, ASpriteIsDrawnAtTheCommandsPlaceAndKeepsItsOwn) {
    AcquireFrameSet();
    Define("walker", {{"walk", "frames/walk.fst", 0, 4, true}});
    SpritePtr sprite = Create("walker");
    ASSERT_NE(sprite, nullptr);
    NextFrame();
    sprite->SetPositionImmediate({3.0f, 4.0f});
    sprite->SetScaleImmediate({2.0f, 2.0f});
    sprite->SetRotationImmediate(30.0f);
    sprite->SetColorImmediate({0.5f, 0.5f, 0.5f, 1.0f});
    Matrix4 world = Matrix4::Identity();
    world.at(3, 2) = 9.0f;
    r_->renderDevice.SetWorldMatrix(world);
    const int32_t count = sprite->count();

    DrawList& list = *r_->drawList;
    list.AddSprite({100.0f, 50.0f}, 45.0f, {3.0f, 3.0f}, {2.0f, -1.0f, 0.5f, 1.0f}, sprite.get());
    DrawCommandHeader header;
    std::memcpy(&header, list.commandsBegin, sizeof header);
    EXPECT_EQ(header.payloadSize, kSpritePayloadSize);
    SpritePayload payload;
    std::memcpy(static_cast<void*>(&payload), list.commandsBegin + 8, kSpritePayloadSize);
    EXPECT_EQ(payload.sprite, sprite.get());
    EXPECT_EQ(payload.color[0], 1.0f) << "clamped";
    EXPECT_EQ(payload.color[1], 0.0f) << "clamped";
    EXPECT_NEAR(payload.color[2], 127.0f / 255.0f, 1e-6f) << "reduced to 8 bits";
    EXPECT_EQ(sprite->count(), count + 1);

    list.Execute();
    EXPECT_EQ(sprite->position, (Vec2{3.0f, 4.0f}));
    EXPECT_EQ(sprite->scale, (Vec2{2.0f, 2.0f}));
    EXPECT_EQ(sprite->rotation, 30.0f);
    EXPECT_EQ(sprite->color.x, 0.5f);
    EXPECT_EQ(r_->renderDevice.world(), world);

    r_->EndFrame();
    EXPECT_EQ(sprite->count(), count);
}

}  // namespace
}  // namespace game::testing
