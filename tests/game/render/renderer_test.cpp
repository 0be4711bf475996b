// The renderer's set-up and teardown over a device without graphics (which
// keeps every state and draws nothing, as in a headless run): sizes, the
// member creation chain failing at each position, repeated creation and
// shutdown, and the per-frame bookkeeping.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "game/render/animation_data_manager.h"
#include "game/render/draw_list.h"
#include "game/render/effect_library.h"
#include "game/render/font_manager.h"
#include "game/render/render_queue.h"
#include "game/render/screen_effect.h"
#include "game/render/sprite_library.h"
#include "platform/d3d/device.h"
#include "tests/game/render/renderer_fixture.h"

namespace game::testing {
namespace {

std::vector<uint32_t> g_asked;
uint32_t g_failing = 0;

bool RecordAndFail(uint32_t position) {
    g_asked.push_back(position);
    return position == g_failing;
}

// Every member pointer, in creation order, as made or not.
std::vector<bool> MembersMade(const Renderer& r) {
    return {
        r.handlePool != nullptr,    r.spriteBlockPool != nullptr, r.auxResourceLibrary != nullptr,
        r.fontManager != nullptr,   r.effectLibraryB != nullptr,  r.animationDataManager != nullptr,
        r.spriteLibrary != nullptr, r.imageManager != nullptr,    r.textFieldManager != nullptr,
        r.drawList != nullptr,      r.lineBatch != nullptr,       r.effectLibrary != nullptr,
        r.renderQueue != nullptr,   r.screenDrawer != nullptr,    r.screenEffect != nullptr};
}

TEST_F(RendererTest, CreateSizesTheBackBufferTheRenderSizeAndTheViewport) {
    ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
    Renderer* r = Renderer::Get();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->ready);
    ASSERT_NE(r->device, nullptr);
    EXPECT_EQ(d3d::ActiveDevice(), r->device);
    EXPECT_EQ(r->device->width, 1280u);
    EXPECT_EQ(r->device->height, 720u);
    ASSERT_NE(r->presentParameters, nullptr);
    EXPECT_EQ(r->presentParameters->BackBufferFormat, d3d::kFormatA8R8G8B8);
    EXPECT_EQ(r->presentParameters->BackBufferCount, 1u);
    EXPECT_EQ(r->presentParameters->SwapEffect, 1u);
    EXPECT_EQ(r->presentParameters->EnableAutoDepthStencil, 1);
    EXPECT_EQ(r->presentParameters->AutoDepthStencilFormat, d3d::kFormatD24S8);
    EXPECT_EQ(r->presentParameters->PresentationInterval, 0u);
    EXPECT_EQ(r->deviceKind, 1u);
    EXPECT_EQ(r->renderWidth, 1280);
    EXPECT_EQ(r->renderHeight, 720);
    EXPECT_EQ(r->GetRenderHeight(), 720);
    EXPECT_EQ(r->GetScaledRenderWidth(), 1280);
    EXPECT_EQ(r->GetDisplayHeight(), 720);
    const Viewport& v = r->renderDevice.viewport();
    EXPECT_EQ((std::vector<int32_t>{v.x, v.y, v.width, v.height}),
              (std::vector<int32_t>{0, 0, 1280, 720}));
    EXPECT_EQ(v.minZ, 0.0f);
    EXPECT_EQ(v.maxZ, 1.0f);
    EXPECT_EQ(r->device->state.viewport.Width, 1280u);
    EXPECT_EQ(r->device->state.viewport.Height, 720u);
    // The platform's video mode is high definition.
    EXPECT_FALSE(r->standardDefinition);
    EXPECT_EQ(MembersMade(*r), std::vector<bool>(MembersMade(*r).size(), true));
}

TEST_F(RendererTest, ASmallerBackBufferAndTheAltScaleFollowTheSettings) {
    StartupSettings settings = SettingsOfSize(640, 360);
    settings.rendererOption = 1;
    ASSERT_TRUE(Renderer::Create(settings));
    Renderer* r = Renderer::Get();
    EXPECT_EQ(r->device->width, 640u);
    EXPECT_EQ(r->renderDevice.viewport().width, 640);
    EXPECT_TRUE(r->altDisplayScale);
    EXPECT_EQ(r->GetScaledRenderWidth(), 480);  // 640 x the alternative scale
    EXPECT_EQ(r->GetRenderHeight(), 360);
}

TEST_F(RendererTest, TheSetUpEndsWithTheTwelveBuiltInShadersAndShutdownGivesThemBack) {
    ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
    Renderer* r = Renderer::Get();
    for (int32_t i = 0; i < kBuiltInShaders; ++i) {
        EXPECT_NE(r->renderDevice.builtInShaderId(i), kNoId) << kBuiltInShaderNames[i];
    }
    r->Shutdown();
    for (int32_t i = 0; i < kBuiltInShaders; ++i) {
        EXPECT_EQ(r->renderDevice.builtInShaderId(i), kNoId) << kBuiltInShaderNames[i];
    }
}

TEST_F(RendererTest, AMissingBuiltInShaderFailsTheSetUpAndLeavesNothing) {
    // The same game folder without the shaders' archive.
    FileSystem::Destroy();
    std::filesystem::remove(files_.game().path() /
                            (std::string("shaders") + wobblecrest::tools::kGameArchiveExtension));
    ASSERT_TRUE(files_.Start());
    const uint64_t before = GameBytesInUse();
    EXPECT_FALSE(Renderer::Create(SettingsOfSize(1280, 720)));
    EXPECT_EQ(Renderer::Get(), nullptr);
    EXPECT_EQ(d3d::ActiveDevice(), nullptr);
    EXPECT_EQ(GameBytesInUse(), before);
}

TEST_F(RendererTest, ASizeTheSettingsLeaveOutIsTheDefaultOne) {
    ASSERT_TRUE(Renderer::Create(SettingsOfSize(0, -5)));
    Renderer* r = Renderer::Get();
    EXPECT_EQ(r->renderWidth, kRenderWidth);
    EXPECT_EQ(r->renderHeight, kRenderHeight);
    EXPECT_EQ(r->renderDevice.viewport().height, kRenderHeight);
}

TEST_F(RendererTest, AMemberFailingAtEachPositionLeavesNoRendererAndNoMemory) {
    // A full run tells which positions are asked, in order.
    SetRendererMemberHook(RecordAndFail);
    g_failing = 0;
    ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
    const std::vector<uint32_t> order = g_asked;
    ASSERT_FALSE(order.empty());
    for (size_t i = 1; i < order.size(); ++i) EXPECT_LT(order[i - 1], order[i]);
    DestroyRenderer();
    const uint64_t before = GameBytesInUse();

    for (size_t k = 0; k < order.size(); ++k) {
        g_failing = order[k];
        SCOPED_TRACE(::testing::Message() << "failing member " << g_failing);
        g_asked.clear();
        EXPECT_FALSE(Renderer::Create(SettingsOfSize(1280, 720)));
        EXPECT_EQ(Renderer::Get(), nullptr);
        // Later members were never asked for, so never built.
        EXPECT_EQ(g_asked, std::vector<uint32_t>(order.begin(), order.begin() + k + 1));
        EXPECT_EQ(d3d::ActiveDevice(), nullptr);
        EXPECT_EQ(GameBytesInUse(), before);
    }
}

TEST_F(RendererTest, ADeviceThatCannotBeMadeStopsBeforeAnyMember) {
    d3d::D3DPresentParameters parameters;
    d3d::D3DDevice* other = nullptr;
    ASSERT_EQ(d3d::Direct3D_CreateDevice(0, 1, nullptr, 0, &parameters, &other), d3d::kOk);
    SetRendererMemberHook(RecordAndFail);
    g_failing = 0;
    g_asked.clear();
    const uint64_t before = GameBytesInUse();
    EXPECT_FALSE(Renderer::Create(SettingsOfSize(1280, 720)));
    EXPECT_EQ(Renderer::Get(), nullptr);
    EXPECT_TRUE(g_asked.empty());
    EXPECT_EQ(GameBytesInUse(), before);
    EXPECT_EQ(d3d::ActiveDevice(), other);
    d3d::D3DDevice_Release(other);
}

TEST_F(RendererTest, CreatingTwiceDestroysTheFirstBeforeMakingTheSecond) {
    ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
    const uint64_t one = GameBytesInUse();
    // The platform makes one device at a time: the second set-up succeeds only
    // because the first renderer released its device first.
    ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
    EXPECT_EQ(d3d::ActiveDevice(), Renderer::Get()->device);
    EXPECT_EQ(GameBytesInUse(), one);
}

TEST_F(RendererTest, ShutdownTwiceAndDestroyTwiceAreHarmless) {
    const uint64_t before = GameBytesInUse();
    ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
    Renderer* r = Renderer::Get();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        r->Shutdown();
        EXPECT_FALSE(r->ready);
        EXPECT_EQ(r->device, nullptr);
        EXPECT_EQ(r->presentParameters, nullptr);
        EXPECT_EQ(r->deviceKind, 0u);
        EXPECT_EQ(MembersMade(*r), std::vector<bool>(MembersMade(*r).size(), false));
        EXPECT_EQ(d3d::ActiveDevice(), nullptr);
    }
    DestroyRenderer();
    EXPECT_EQ(Renderer::Get(), nullptr);
    DestroyRenderer();
    EXPECT_EQ(GameBytesInUse(), before);
}

TEST_F(RendererTest, UpdateCountsFramesAndAdvanceTimeMeasuresItsRate) {
    ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
    Renderer* r = Renderer::Get();
    r->Update();
    EXPECT_EQ(r->frameNumber, 1u);
    EXPECT_EQ(r->renderDevice.passNumber(), r->renderDevice.updateCount());
    r->BeginPass();
    EXPECT_EQ(r->renderDevice.passNumber(), r->renderDevice.updateCount());
    r->EndPass();
    EXPECT_EQ(r->renderDevice.passNumber() + 1, r->renderDevice.updateCount());
    EXPECT_EQ(r->renderDevice.viewportStackDepth(), 0u);

    // Four calls of 0.25 s make exactly 1.0: not yet more than the window.
    for (int i = 0; i < 4; ++i) r->AdvanceTime(0.25f);
    EXPECT_EQ(r->callRate, 0.0f);
    EXPECT_EQ(r->rateWindowCalls, 4u);
    r->AdvanceTime(0.5f);  // 1.5 s and 5 calls gathered; closed by the next call
    EXPECT_EQ(r->callRate, 0.0f);
    r->AdvanceTime(0.5f);
    EXPECT_FLOAT_EQ(r->callRate, 5.0f / 1.5f);
    EXPECT_EQ(r->rateWindowCalls, 1u);
    EXPECT_FLOAT_EQ(r->rateWindowTime, 0.5f);
    EXPECT_FLOAT_EQ(r->elapsedTime, 2.0f);
}

TEST_F(RendererTest, ScreenMatricesMapPixelsToClipSpaceAndAreBuiltOnce) {
    ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
    Renderer* r = Renderer::Get();
    const Matrix4 a = r->GetScreenMatrixA();
    // The top-left pixel's corner to (-1, 1) less the half-pixel shift.
    const float x = 0.0f * a.at(0, 0) + a.at(3, 0);
    const float y = 0.0f * a.at(1, 1) + a.at(3, 1);
    EXPECT_FLOAT_EQ(x, -1.0f - 1.0f / 1280.0f);
    EXPECT_FLOAT_EQ(y, 1.0f + 1.0f / 720.0f);
    EXPECT_FLOAT_EQ(1280.0f * a.at(0, 0) + a.at(3, 0), 1.0f - 1.0f / 1280.0f);
    // Blend 1.0: the zoomed matrix is the same for an unscaled display.
    EXPECT_EQ(r->GetScreenMatrixB(), a);
    EXPECT_TRUE(r->renderDevice.screenMatricesValid());
    r->screenMatrixA.at(0, 0) = 7.0f;  // not rebuilt without an invalidation
    EXPECT_EQ(r->GetScreenMatrixA().at(0, 0), 7.0f);
    r->renderDevice.SetScreenBlend(0.5f);
    EXPECT_FLOAT_EQ(r->GetScreenMatrixB().at(0, 0), 2.0f * 2.0f / 1280.0f);
    EXPECT_FLOAT_EQ(r->GetScreenMatrixB().at(3, 0), (-1.0f - 1.0f / 1280.0f) * 2.0f);
    EXPECT_FLOAT_EQ(r->GetScreenMatrixA().at(0, 0), 2.0f / 1280.0f);
}

TEST_F(RendererTest, ResolveToTextureWithoutSuchATextureDoesNothing) {
    ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
    Renderer::Get()->ResolveToTexture(12345, 0, 0, 64, 64, true);
    Renderer::Get()->ResolveToTexture(-1, INT32_MAX, 0, INT32_MAX, 1, false);
}

}  // namespace
}  // namespace game::testing
