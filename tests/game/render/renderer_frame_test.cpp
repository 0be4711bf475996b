// The frame on a device without graphics: whatever a frame leaves behind, the
// next one starts from the same caches and device state; the frame's end
// gives back what the queues hold and drops every binding.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/render/render_queue.h"
#include "platform/d3d/device.h"
#include "tests/game/render/renderer_fixture.h"

namespace game::testing {
namespace {

class CountingRenderable : public Renderable {
public:
    void DrawQueued(uint32_t, uint32_t) override {}
    void AddRef() override { ++count; }
    void Release() override { --count; }
    int count = 1;
};

struct Mess {
    std::string name;
    std::function<void(RenderDevice&)> apply;
};

class RendererFrameTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
        r_ = Renderer::Get();
    }
    Renderer* r_ = nullptr;
};

TEST_F(RendererFrameTest, AfterAnyFrameTheDefaultsHold) {
    const std::vector<Mess> messes = {
        {"nothing", [](RenderDevice&) {}},
        {"cull none", [](RenderDevice& d) { d.SetCullModeCached(0); }},
        {"blending", [](RenderDevice& d) { d.SetBlendFactors(4, 5); }},
        {"depth", [](RenderDevice& d) { d.SetDepthStateCached(false, false, 7); }},
        {"shader set 3", [](RenderDevice& d) { d.SetShaderSet(3); }},
        {"input slots", [](RenderDevice& d) { d.SetInputSlotCount(5); }},
        {"vertex format", [](RenderDevice& d) { d.SetVertexFormat(0x1A); }},
        {"alpha test", [](RenderDevice& d) { d.ApplyAlphaTest(true, 128); }},
    };
    for (const Mess& mess : messes) {
        SCOPED_TRACE(mess.name);
        mess.apply(r_->renderDevice);
        r_->Update();
        EXPECT_TRUE(r_->BeginFrame());
        const RenderDevice& d = r_->renderDevice;
        const d3d::DeviceState& state = r_->device->state;
        EXPECT_EQ(d.cullMode(), 2);
        EXPECT_EQ(d.blendSrc(), 1);
        EXPECT_EQ(d.blendDst(), 0);
        EXPECT_TRUE(d.depthTest());
        EXPECT_TRUE(d.depthWrite());
        EXPECT_EQ(d.depthCompare(), 3);
        for (int32_t stage = 0; stage < kTextureStages; ++stage) {
            EXPECT_EQ(d.samplerState(stage), (SamplerCodes{1, 5, 1})) << "stage " << stage;
        }
        // The frame writes slot 0 and one active slot; binding set 0 then
        // leaves the set's own count.
        EXPECT_EQ(d.activeInputSlots(), kShaderSetTable[0].activeSlots);
        EXPECT_TRUE(InputSlotEquals(d.inputSlot(0),
                                    InputSlot{0, kInputSlotKindNone, kFrameInputSlotValue}));
        EXPECT_EQ(d.transformInputSlots(), 0);
        EXPECT_EQ(d.shaderSet(), 0);
        // Set 0's built-in pair is bound.
        EXPECT_EQ(d.pixelShaderId(), d.builtInShaderId(0));
        EXPECT_EQ(d.vertexShaderId(), d.builtInShaderId(kBuiltInPixelShaders));
        EXPECT_NE(state.pixel_shader, nullptr);
        EXPECT_NE(state.vertex_shader, nullptr);
        EXPECT_EQ(d.vertexFormat(), 0u);
        // The device agrees with the caches.
        EXPECT_EQ(state.cull_mode(), d3d::kCullCounterClockwise);
        EXPECT_FALSE(state.alpha_blend_enable);
        EXPECT_FALSE(state.alpha_test_enable);
        EXPECT_TRUE(state.z_enable);
        EXPECT_TRUE(state.z_write_enable);
        EXPECT_EQ(state.z_func, d3d::kCmpLessEqual);
        EXPECT_EQ(state.fvf, 0u);
        for (uint32_t stage = 0; stage < 8; ++stage) {
            const d3d::SamplerState& s = state.samplers[stage];
            EXPECT_EQ(s.mag_filter, d3d::kFilterLinear);
            EXPECT_EQ(s.min_filter, d3d::kFilterLinear);
            EXPECT_EQ(s.mip_filter, d3d::kMipFilterLinear);
            EXPECT_EQ(s.address_u, d3d::kAddressWrap);
            EXPECT_EQ(s.address_w, d3d::kAddressWrap);
        }
        r_->EndFrame();
        EXPECT_TRUE(r_->Present());
    }
}

TEST_F(RendererFrameTest, TheFrameEndGivesBackQueuedItemsAndKeepsTheQueueOpen) {
    CountingRenderable a, b;
    r_->renderQueue->Submit(RenderItem{&a});
    r_->renderQueue->Submit(RenderItem{&b});
    EXPECT_EQ(a.count, 2);
    r_->BeginFrame();
    r_->EndFrame();
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(b.count, 1);
    EXPECT_TRUE(r_->renderQueue->items.empty());
    EXPECT_TRUE(r_->renderQueue->open);

    // Destroying the renderer with an item still queued releases it once.
    r_->renderQueue->Submit(RenderItem{&a});
    DestroyRenderer();
    EXPECT_EQ(a.count, 1);
}

TEST_F(RendererFrameTest, TheFrameEndDropsEveryBinding) {
    r_->renderDevice.SetTexture(0, 3);
    r_->renderDevice.SetShaderSet(4);
    r_->EndFrame();
    for (int32_t stage = 0; stage < kTextureStages; ++stage) {
        EXPECT_EQ(r_->renderDevice.textureId(stage), kNoId);
    }
    EXPECT_EQ(r_->renderDevice.vertexShaderId(), kNoId);
    EXPECT_EQ(r_->renderDevice.pixelShaderId(), kNoId);
    EXPECT_EQ(r_->device->state.textures[0], nullptr);
    EXPECT_EQ(r_->device->state.pixel_shader, nullptr);
    EXPECT_EQ(r_->device->state.vertex_shader, nullptr);
}

}  // namespace
}  // namespace game::testing
