#include "game/render/device/render_device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "device_layer_fixture.h"
#include "platform/d3d/resource.h"

namespace game::testing {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class WrapperTest : public DeviceLayerTest {
protected:
    void SetUp() override {
        DeviceLayerTest::SetUp();
        ASSERT_EQ(d3d::D3DDevice_CreateTexture(device_, 4, 4, 1, 0, d3d::kFormatA8R8G8B8, 0, &a_),
                  d3d::kOk);
        ASSERT_EQ(d3d::D3DDevice_CreateTexture(device_, 4, 4, 1, 0, d3d::kFormatA8R8G8B8, 0, &b_),
                  d3d::kOk);
        textures_.textures[10] = TextureBinding{a_, 5, 1, 1};
        textures_.textures[11] = TextureBinding{b_, 5, 1, 1};
        textures_.textures[12] = TextureBinding{b_, 0, 0, 0};
    }
    void TearDown() override {
        DeviceLayerTest::TearDown();
        d3d::D3DResource_Release(a_);
        d3d::D3DResource_Release(b_);
    }
    d3d::D3DTexture* a_ = nullptr;
    d3d::D3DTexture* b_ = nullptr;
};

TEST_F(WrapperTest, TextureBoundTwiceTakesOneReferenceAndOneCall) {
    layer_->SetTexture(3, 10);
    EXPECT_EQ(state().textures[3], a_);
    state().textures[3] = nullptr;  // a second device call would write it back
    layer_->SetTexture(3, 10);
    EXPECT_EQ(state().textures[3], nullptr);
    EXPECT_EQ(textures_.references[10], 1);
    state().textures[3] = a_;

    layer_->SetTexture(3, kNoId);
    EXPECT_EQ(state().textures[3], nullptr);
    EXPECT_EQ(textures_.references[10], 0);
    EXPECT_EQ(layer_->textureId(3), kNoId);
    layer_->SetTexture(3, kNoId);
    EXPECT_EQ(textures_.releases, 1);
}

TEST_F(WrapperTest, UnknownIdBindsNothingButCountsTheReference) {
    layer_->SetTexture(0, 99);
    EXPECT_EQ(state().textures[0], nullptr);
    EXPECT_EQ(textures_.references[99], 1);
    // Stages outside 0..7 are ignored rather than written past the cache.
    layer_->SetTexture(8, 10);
    layer_->SetTexture(-1, 10);
    EXPECT_EQ(textures_.references[10], 0);
}

TEST_F(WrapperTest, SamplerCodesReachTheDeviceOnlyWhenTheyDiffer) {
    layer_->SetTexture(1, 10);  // the frame's codes {1, 5, 1}: nothing to set
    state().samplers[1].mag_filter = 77;
    layer_->SetTexture(1, 11);
    EXPECT_EQ(state().samplers[1].mag_filter, 77u);
    EXPECT_EQ(state().textures[1], b_);

    layer_->SetTexture(1, 12);
    EXPECT_EQ(state().samplers[1].mag_filter, d3d::kFilterPoint);
    EXPECT_EQ(state().samplers[1].min_filter, d3d::kFilterPoint);
    EXPECT_EQ(state().samplers[1].mip_filter, d3d::kMipFilterPoint);
    EXPECT_EQ(state().samplers[1].address_v, d3d::kAddressClamp);
    EXPECT_EQ(layer_->samplerState(1), (SamplerCodes{0, 0, 0}));

    layer_->SetTexture(1, kNoId);  // unbinding keeps the stage's codes
    EXPECT_EQ(layer_->samplerState(1), (SamplerCodes{0, 0, 0}));
}

TEST_F(WrapperTest, BlendDepthCullAndFill) {
    layer_->SetBlendFactors(1, 0);  // the cache starts at the device's defaults
    layer_->SetBlendFactors(4, 5);
    EXPECT_TRUE(state().alpha_blend_enable);
    EXPECT_EQ(state().src_blend, d3d::kBlendSrcAlpha);
    EXPECT_EQ(state().dest_blend, d3d::kBlendInvSrcAlpha);
    layer_->SetBlendFactors(4, 2);  // only the destination changed
    EXPECT_EQ(state().dest_blend, d3d::kBlendSrcColor);
    layer_->SetBlendFactors(1, 0);
    EXPECT_FALSE(state().alpha_blend_enable);
    EXPECT_EQ(state().src_blend, d3d::kBlendOne);
    EXPECT_EQ(state().dest_blend, d3d::kBlendZero);
    layer_->ApplyBlendFactors(0, 1);
    EXPECT_TRUE(state().alpha_blend_enable);

    state().z_func = 99;
    layer_->SetDepthStateCached(true, true, 3);
    EXPECT_EQ(state().z_func, 99u);
    layer_->SetDepthStateCached(true, true, 9);  // compare only, out of range
    EXPECT_EQ(state().z_func, d3d::kCmpLessEqual);
    layer_->SetDepthStateCached(true, false, 7);
    EXPECT_TRUE(state().z_enable);
    EXPECT_FALSE(state().z_write_enable);
    EXPECT_EQ(state().z_func, d3d::kCmpAlways);

    layer_->SetCullModeCached(0);
    EXPECT_EQ(state().cull_mode(), d3d::kCullNone);
    layer_->SetCullModeCached(7);
    EXPECT_EQ(state().cull_mode(), d3d::kCullCounterClockwise);
    layer_->SetWireframe(true);
    EXPECT_EQ(state().fill_mode(), d3d::kFillWireframe);
    EXPECT_EQ(state().cull_mode(), d3d::kCullCounterClockwise);

    layer_->ApplyAlphaTest(true, 0x180);
    EXPECT_TRUE(state().alpha_test_enable);
    EXPECT_EQ(state().alpha_ref, 0x80u);
    EXPECT_EQ(state().alpha_func, d3d::kCmpGreaterEqual);
}

TEST_F(WrapperTest, VertexFormatAndShaders) {
    layer_->SetVertexFormat(0x1A);
    EXPECT_EQ(state().fvf, 0x142u);
    ASSERT_TRUE(layer_->LoadBuiltInShaders());
    const int32_t ps = layer_->builtInShaderId(0);
    layer_->SetPixelShaderById(ps);
    layer_->SetPixelShaderById(ps);
    EXPECT_EQ(state().pixel_shader, pixelShaders_.shaders[static_cast<size_t>(ps)]);
    EXPECT_EQ(pixelShaders_.references[ps], 2);  // the library's own and the binding's
    layer_->SetPixelShaderById(kNoId);
    EXPECT_EQ(state().pixel_shader, nullptr);
    EXPECT_EQ(pixelShaders_.references[ps], 1);
}

TEST_F(WrapperTest, ReleaseBoundResourcesDropsEachReferenceOnce) {
    ASSERT_TRUE(layer_->LoadBuiltInShaders());
    layer_->SetVertexShaderById(layer_->builtInShaderId(kBuiltInPixelShaders));
    layer_->SetPixelShaderById(layer_->builtInShaderId(0));
    layer_->SetTexture(0, 10);
    layer_->SetTexture(7, 11);
    layer_->SetAuxResource(15, 4);
    layer_->SetAuxResource(16, 4);  // outside 0..15: ignored
    EXPECT_EQ(aux_.references[4], 1);

    layer_->ReleaseBoundResources();
    for (int32_t stage = 0; stage < kTextureStages; ++stage)
        EXPECT_EQ(layer_->textureId(stage), kNoId);
    for (int32_t slot = 0; slot < kAuxResourceSlots; ++slot)
        EXPECT_EQ(layer_->auxResourceId(slot), kNoId);
    EXPECT_EQ(layer_->vertexShaderId(), kNoId);
    EXPECT_EQ(layer_->pixelShaderId(), kNoId);
    EXPECT_EQ(textures_.releases, 2);
    EXPECT_EQ(aux_.releases, 1);
    EXPECT_EQ(vertexShaders_.releases, 1);
    EXPECT_EQ(pixelShaders_.releases, 1);
    EXPECT_EQ(state().textures[0], nullptr);
    EXPECT_EQ(state().vertex_shader, nullptr);
    EXPECT_EQ(state().pixel_shader, nullptr);
}

TEST_F(WrapperTest, OneMissingBuiltInShaderFailsAndTheRestAreReleased) {
    vertexShaders_.missing = kBuiltInShaderNames[kBuiltInShaders - 1];
    EXPECT_FALSE(layer_->LoadBuiltInShaders());
    EXPECT_EQ(layer_->builtInShaderId(kBuiltInShaders - 1), kNoId);
    layer_->ReleaseBuiltInShaders();
    EXPECT_EQ(vertexShaders_.releases, kBuiltInVertexShaders - 1);
    EXPECT_EQ(pixelShaders_.releases, kBuiltInPixelShaders);
    for (int32_t i = 0; i < kBuiltInShaders; ++i) EXPECT_EQ(layer_->builtInShaderId(i), kNoId);
}

TEST_F(DeviceLayerTest, InputSlotCounts) {
    layer_->SetInputSlotCount(0);
    EXPECT_EQ(layer_->activeInputSlots(), 0);
    EXPECT_EQ(layer_->transformInputSlots(), 0);

    layer_->SetInputSlotCount(2);
    layer_->SetInputSlot(0, InputSlot{0, 6, {1, 2, 3, 4}});
    EXPECT_EQ(layer_->transformInputSlots(), 1);
    layer_->SetInputSlot(0, InputSlot{0, 7, {1, 2, 3, 4}});
    EXPECT_EQ(layer_->transformInputSlots(), 1);
    layer_->SetInputSlot(0, InputSlot{0, 0, {1, 2, 3, 4}});
    EXPECT_EQ(layer_->transformInputSlots(), 0);
    layer_->SetInputSlot(1, InputSlot{1, 7, {0, 0, 0, 0}});
    EXPECT_EQ(layer_->transformInputSlots(), 1);

    // Within the tolerance the old value stays; NaN never differs.
    layer_->SetInputSlot(0, InputSlot{0, 0, {1.00001f, 2, 3, 4}});
    EXPECT_EQ(layer_->inputSlot(0).value.x, 1.0f);
    layer_->SetInputSlot(0, InputSlot{0, 0, {kNaN, 2, 3, 4}});
    EXPECT_EQ(layer_->inputSlot(0).value.x, 1.0f);
    layer_->SetInputSlot(0, InputSlot{0, 0, {5, 2, 3, 4}});
    EXPECT_EQ(layer_->inputSlot(0).value.x, 5.0f);
    EXPECT_EQ(layer_->activeInputSlots(), 2);
    EXPECT_EQ(layer_->transformInputSlots(), 1);

    layer_->SetInputSlotCount(1);  // slot 1 is no longer counted
    EXPECT_EQ(layer_->transformInputSlots(), 0);
}

TEST_F(DeviceLayerTest, ViewportStack) {
    const Viewport start = layer_->viewport();
    layer_->BeginPass();
    EXPECT_EQ(layer_->passNumber(), 1u);
    const Viewport scene{10, 20, 300, 200, 0.0f, 1.0f, 0};
    const Viewport inner{1, 2, 30, 40, 0.0f, 0.5f, 1};
    layer_->PushViewport(scene);
    EXPECT_EQ(state().viewport.Width, 300u);
    EXPECT_FALSE(layer_->screenMatricesValid());
    layer_->PushViewport(inner);
    EXPECT_EQ(state().viewport.Height, 40u);
    layer_->PopViewport();
    EXPECT_EQ(layer_->viewport().width, 300);
    layer_->PopViewport();
    EXPECT_EQ(layer_->viewport().width, start.width);
    EXPECT_EQ(state().viewport.Width, static_cast<uint32_t>(start.width));

    // An equal record changes nothing on the device, pushed or popped.
    layer_->MarkScreenMatricesValid();
    state().viewport.Width = 1;
    layer_->PushViewport(layer_->viewport());
    layer_->PopViewport();
    EXPECT_EQ(state().viewport.Width, 1u);
    EXPECT_TRUE(layer_->screenMatricesValid());

    layer_->EndPass();
    EXPECT_EQ(layer_->viewportStackDepth(), 0u);
    EXPECT_EQ(layer_->passNumber(), 0u);
    EXPECT_EQ(layer_->updateCount(), 1u);
    layer_->PopViewport();  // more pops than pushes keep the viewport
    EXPECT_EQ(layer_->viewport().width, start.width);
}

TEST_F(DeviceLayerTest, ViewportWithNonFiniteDepthNeverReachesTheDevice) {
    const Viewport bad{5, 5, 100, 100, kNaN, 1.0f, 0};
    layer_->SetViewportCached(bad);
    EXPECT_EQ(layer_->viewport().width, kDefaultViewport.width);
    EXPECT_TRUE(std::isfinite(state().viewport.MinZ));
    layer_->SetViewportCached(Viewport{-5, 0, 100, 100, 0.0f, 1.0f, 1});
    EXPECT_EQ(state().viewport.X, 0u);  // the device's viewport is unsigned
}

TEST_F(DeviceLayerTest, ScreenBlendAndScaledSizes) {
    layer_->SetScreenBlend(2.0f);
    EXPECT_EQ(layer_->screenBlend(), 1.0f);
    EXPECT_EQ(layer_->screenBlendComplement(), 0.0f);
    layer_->SetScreenBlend(-3.0f);
    EXPECT_EQ(layer_->screenBlend(), kScreenBlendLowerBound);
    layer_->SetScreenBlend(kNaN);
    EXPECT_EQ(layer_->screenBlend(), 1.0f);
    layer_->SetScreenBlend(0.5f);
    layer_->MarkScreenMatricesValid();
    layer_->SetScreenBlend(0.5f + kCompareTolerance / 2);
    layer_->SetScreenBlend(0.5f - kCompareTolerance / 2);
    EXPECT_EQ(layer_->screenBlend(), 0.5f);
    EXPECT_TRUE(layer_->screenMatricesValid());
    layer_->SetScreenBlend(0.25f);
    EXPECT_EQ(layer_->screenBlendComplement(), 0.75f);
    EXPECT_FALSE(layer_->screenMatricesValid());

    EXPECT_EQ(layer_->GetScaledDisplayWidth(), kDefaultViewport.width);
    layer_->SetRenderWidth(0);
    EXPECT_EQ(layer_->GetScaledRenderWidth(), 0);
    layer_->SetRenderWidth(1000);
    layer_->SetAltDisplayScale(true);
    EXPECT_EQ(layer_->GetScaledRenderWidth(),
              static_cast<int32_t>(1000 * kAltDisplayScale + kScaledSizeRoundingOffset));
}

class CountingView : public StaleView {
public:
    void MarkStale() override { ++marks; }
    int marks = 0;
};

TEST_F(DeviceLayerTest, ViewportAndScaleChangesMarkTheViewStale) {
    CountingView view;
    layer_->SetCurrentView(&view);
    layer_->SetAltDisplayScale(true);
    layer_->SetViewportCached(layer_->viewport());
    Viewport flagged = layer_->viewport();
    flagged.flag = 1;
    layer_->SetViewportCached(flagged);
    EXPECT_EQ(view.marks, 2);
}

}  // namespace
}  // namespace game::testing
