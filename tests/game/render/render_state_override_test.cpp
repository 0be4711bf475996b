// Blend and depth overrides over the renderer's cached device state: apply,
// restore, nesting and clones.
#include "game/render/render_state_override.h"

#include <gtest/gtest.h>

#include "game/render/renderer.h"
#include "tests/game/render/renderer_fixture.h"

namespace game::testing {
namespace {

class RenderStateOverrideTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
        renderer_ = Renderer::Get();
    }
    RenderDevice& device() { return renderer_->renderDevice; }
    Renderer* renderer_ = nullptr;
};

TEST_F(RenderStateOverrideTest, ABlendOverrideGivesBackThePairItFound) {
    device().SetBlendFactors(1, 0);
    DeviceStateOverride blend(renderer_, 4, 5);
    EXPECT_FALSE(blend.active);
    blend.Apply();
    EXPECT_TRUE(blend.active);
    EXPECT_EQ(device().blendSrc(), 4);
    EXPECT_EQ(device().blendDst(), 5);
    blend.Restore();
    EXPECT_FALSE(blend.active);
    EXPECT_EQ(device().blendSrc(), 1);
    EXPECT_EQ(device().blendDst(), 0);
}

TEST_F(RenderStateOverrideTest, NestedOverridesRestoredInReverseOrderLeaveTheStateAsItWas) {
    device().SetDepthStateCached(true, true, 3);
    device().SetBlendFactors(1, 0);
    DepthStateOverride outer(renderer_, false, true, 5);
    DepthStateOverride inner(renderer_, true, false, 7);
    DeviceStateOverride blend(renderer_, 1, 1);
    outer.Apply();
    blend.Apply();
    inner.Apply();
    EXPECT_EQ(device().depthTest(), true);
    EXPECT_EQ(device().depthWrite(), false);
    EXPECT_EQ(device().depthCompare(), 7);
    inner.Restore();
    // The inner one gives back what the outer one applied.
    EXPECT_EQ(device().depthTest(), false);
    EXPECT_EQ(device().depthWrite(), true);
    EXPECT_EQ(device().depthCompare(), 5);
    blend.Restore();
    outer.Restore();
    EXPECT_EQ(device().depthTest(), true);
    EXPECT_EQ(device().depthWrite(), true);
    EXPECT_EQ(device().depthCompare(), 3);
    EXPECT_EQ(device().blendSrc(), 1);
    EXPECT_EQ(device().blendDst(), 0);
}

TEST_F(RenderStateOverrideTest, AClonedOverrideIsInactiveWithTheRequestedStateOnly) {
    const uint64_t before = GameBytesInUse();
    device().SetDepthStateCached(true, true, 3);
    device().SetBlendFactors(2, 3);
    DepthStateOverride depth(renderer_, false, false, 6);
    DeviceStateOverride blend(renderer_, 4, 5);
    depth.Apply();
    blend.Apply();

    DepthStateOverride* depthCopy = depth.Clone(renderer_);
    DeviceStateOverride* blendCopy = blend.Clone(renderer_);
    ASSERT_NE(depthCopy, nullptr);
    ASSERT_NE(blendCopy, nullptr);
    EXPECT_EQ(depthCopy->renderer, renderer_);
    EXPECT_FALSE(depthCopy->active);
    EXPECT_FALSE(depthCopy->test);
    EXPECT_FALSE(depthCopy->write);
    EXPECT_EQ(depthCopy->compare, 6);
    EXPECT_FALSE(depthCopy->savedTest);
    EXPECT_EQ(depthCopy->savedCompare, 0);
    EXPECT_FALSE(blendCopy->active);
    EXPECT_EQ(blendCopy->sourceFactor, 4);
    EXPECT_EQ(blendCopy->destinationFactor, 5);
    EXPECT_EQ(blendCopy->savedSourceFactor, 0);
    EXPECT_EQ(blendCopy->savedDestinationFactor, 0);
    delete depthCopy;
    delete blendCopy;
    blend.Restore();
    depth.Restore();
    EXPECT_EQ(GameBytesInUse(), before);
}

}  // namespace
}  // namespace game::testing
