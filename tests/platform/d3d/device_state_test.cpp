// The device without a graphics system (the headless run): creation, state
// kept for later draws, bindings' references and the route of a present
// through the function table.
#include <gtest/gtest.h>

#include "platform/d3d/device.h"
#include "platform/d3d/device_wiring.h"
#include "platform/d3d/render_state.h"
#include "platform/d3d/swap.h"
#include "runtime/guest/function_table.h"

namespace d3d {
namespace {

class HeadlessDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetGraphicsSystem(nullptr);
        D3DPresentParameters parameters;
        parameters.BackBufferWidth = 320;
        parameters.BackBufferHeight = 180;
        ASSERT_EQ(Direct3D_CreateDevice(0, 1, nullptr, 0, &parameters, &device_), kOk);
    }
    void TearDown() override { D3DDevice_Release(device_); }
    D3DDevice* device_ = nullptr;
};

TEST_F(HeadlessDeviceTest, EveryCallSucceedsWithoutDrawing) {
    EXPECT_EQ(device_->renderer, nullptr);
    EXPECT_EQ(ActiveDevice(), device_);
    const D3DViewport whole = device_->state.viewport;
    EXPECT_EQ(whole.Width, 320u);
    EXPECT_EQ(whole.Height, 180u);
    const float vertices[9] = {};
    D3DDevice_SetFVF(device_, kFvfPosition);
    D3DDevice_DrawVerticesUP(device_, kPrimitiveTriangleList, 3, vertices, 12);
    D3DDevice_Clear(device_, 0, nullptr, kClearTargets, 0xFF000000, 1.0f, 0, false);
    D3DTexture* texture = nullptr;
    ASSERT_EQ(D3DDevice_CreateTexture(device_, 4, 4, 1, 0, kFormatA8R8G8B8, 0, &texture), kOk);
    EXPECT_EQ(D3DDevice_Resolve(device_, kResolveClearRenderTarget, nullptr, texture, nullptr, 0, 0,
                                nullptr, 1.0f, 0, nullptr),
              kOk);
    D3DDevice_Present(device_);
    D3DResource_Release(texture);
}

TEST_F(HeadlessDeviceTest, CreationRefusesASecondDeviceAndMissingArguments) {
    D3DPresentParameters parameters;
    D3DDevice* other = nullptr;
    EXPECT_LT(Direct3D_CreateDevice(0, 1, nullptr, 0, &parameters, &other), 0);
    EXPECT_EQ(other, nullptr);
    EXPECT_LT(Direct3D_CreateDevice(0, 1, nullptr, 0, nullptr, &other), 0);
    EXPECT_LT(Direct3D_CreateDevice(0, 1, nullptr, 0, &parameters, nullptr), 0);
}

TEST_F(HeadlessDeviceTest, ResolveRefusesRectanglesOutsideTheTarget) {
    D3DTexture* texture = nullptr;
    ASSERT_EQ(D3DDevice_CreateTexture(device_, 4, 4, 1, 0, kFormatA8R8G8B8, 0, &texture), kOk);
    const D3DRect bad[] = {{-1, 0, 4, 4}, {0, 0, 321, 4}, {0, 0, 4, 181}, {4, 0, 4, 4}};
    for (const D3DRect& r : bad) {
        EXPECT_LT(D3DDevice_Resolve(device_, 0, &r, texture, nullptr, 0, 0, nullptr, 1, 0, nullptr),
                  0)
            << r.x1 << "," << r.y1 << "," << r.x2 << "," << r.y2;
    }
    const D3DRect good{0, 0, 4, 4};
    EXPECT_LT(D3DDevice_Resolve(device_, 0, &good, texture, nullptr, 1, 0, nullptr, 1, 0, nullptr),
              0);  // level 1
    D3DResource_Release(texture);
}

TEST_F(HeadlessDeviceTest, CullAndFillModeLeaveEachOther) {
    D3DDevice_SetRenderState_FillMode(device_, kFillWireframe);
    D3DDevice_SetRenderState_CullMode(device_, kCullClockwise);
    EXPECT_EQ(device_->state.fill_mode(), kFillWireframe);
    EXPECT_EQ(device_->state.cull_mode(), kCullClockwise);
    D3DDevice_SetRenderState_FillMode(device_, kFillSolid);
    EXPECT_EQ(device_->state.cull_mode(), kCullClockwise);
    D3DDevice_SetRenderState_CullMode(device_, kCullNone);
    D3DDevice_SetRenderState_FillMode(device_, kFillWireframe);
    D3DDevice_SetRenderState_CullMode(device_, kCullCounterClockwise);
    EXPECT_EQ(device_->state.fill_mode(), kFillWireframe);
}

TEST_F(HeadlessDeviceTest, AlphaReferenceKeepsItsLowByte) {
    D3DDevice_SetRenderState_AlphaRef(device_, 0x180);
    EXPECT_EQ(device_->state.alpha_ref, 0x80u);
}

TEST_F(HeadlessDeviceTest, BoundResourcesAreReferencedUntilReplacedOrReleased) {
    D3DTexture* a = nullptr;
    D3DTexture* b = nullptr;
    ASSERT_EQ(D3DDevice_CreateTexture(device_, 4, 4, 1, 0, kFormatA8R8G8B8, 0, &a), kOk);
    ASSERT_EQ(D3DDevice_CreateTexture(device_, 4, 4, 1, 0, kFormatA8R8G8B8, 0, &b), kOk);
    D3DDevice_SetTexture(device_, 3, a);
    D3DDevice_SetTexture(device_, 3, a);
    EXPECT_EQ(a->reference_count.load(), 2u);
    D3DDevice_SetTexture(device_, 3, b);
    EXPECT_EQ(a->reference_count.load(), 1u);
    EXPECT_EQ(D3DResource_Release(b), 1u);  // the game's reference; the device keeps b alive
    D3DDevice_SetTexture(device_, kSamplerStages, a);  // past the stages: ignored
    EXPECT_EQ(a->reference_count.load(), 1u);
    D3DDevice_Release(device_);
    device_ = nullptr;  // b went with the device's reference
    EXPECT_EQ(D3DResource_Release(a), 0u);
}

int g_swaps = 0;
void CountingSwap(PPCContext& ctx, uint8_t* base) {
    ++g_swaps;
    SwapRoutine(ctx, base);
}

TEST_F(HeadlessDeviceTest, PresentRunsTheSwapRoutineOfTheFunctionTable) {
    static const PPCFuncMapping table[] = {{kSwapRoutineAddress, CountingSwap}, {0, nullptr}};
    PPCImageInfo info{};
    info.function_table = table;
    kiv::runtime::RegisterImage(info);
    g_swaps = 0;
    D3DDevice_Present(device_);
    D3DDevice_Present(device_);
    EXPECT_EQ(g_swaps, 2);
    kiv::runtime::RegisterImage(PPCImageInfo{});
}

}  // namespace
}  // namespace d3d
