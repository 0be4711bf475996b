#include "game/ui/render_handle.h"

#include <gtest/gtest.h>

namespace game {
namespace {

RenderHandle Scribbled() {
    RenderHandle h;
    h.depth = 9;
    h.position = {1, 2};
    h.rotation = 3;
    h.previousPivotRotation = 4;
    h.previousExtraRotation = 5;
    h.scale = {6, 7};
    h.size = {8, 9};
    h.color = {0.1f, 0.2f, 0.3f, 0.4f};
    return h;
}

void ExpectDefaults(const RenderHandle& h) {
    EXPECT_EQ(h.depth, 0.0f);
    EXPECT_EQ(h.position, (Vec2{0, 0}));
    EXPECT_EQ(h.rotation, 0.0f);
    EXPECT_EQ(h.previousPivotRotation, 0.0f);
    EXPECT_EQ(h.previousExtraRotation, 0.0f);
    EXPECT_EQ(h.scale, (Vec2{1, 1}));
    EXPECT_EQ(h.size, (Vec2{0, 0}));
    EXPECT_EQ(h.color, (Vec4{1, 1, 1, 1}));
}

TEST(RenderHandleTest, ResetAndInitPayloadWriteEveryFieldsDefault) {
    RenderHandle reset = Scribbled();
    reset.Reset();
    ExpectDefaults(reset);

    RenderHandle leased = Scribbled();
    leased.InitPayload();
    ExpectDefaults(leased);
}

}  // namespace
}  // namespace game
