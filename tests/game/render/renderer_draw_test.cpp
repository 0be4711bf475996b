// The renderer's frame on a real OpenGL device (skipped without a display):
// every frame is cleared to the renderer's clear colour, whatever the target
// held, and the presented picture is kept as renderer_clear.png.
#include <gtest/gtest.h>

#include <memory>

#include "device_fixture.h"
#include "game/render/renderer.h"
#include "game/render/textures/texture_manager.h"
#include "game/ui/color_to_argb.h"
#include "tests/game/render/renderer_fixture.h"

namespace game::testing {
namespace {

class RendererDrawTest : public d3d::testing::DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The renderer makes the one device itself.
        d3d::D3DDevice_Release(device_);
        device_ = nullptr;
        files_ = std::make_unique<GameFileSystem>();
        ASSERT_TRUE(files_->ready());
        ASSERT_TRUE(test_support::WriteSampleShaders(files_->game().path()));
        ASSERT_TRUE(files_->Start());
        ASSERT_TRUE(Renderer::Create(SettingsOfSize(d3d::testing::kSide, d3d::testing::kSide)));
        device_ = Renderer::Get()->device;
        ASSERT_NE(device_->renderer, nullptr);
    }
    void TearDown() override {
        if (Renderer::Get() != nullptr) device_ = nullptr;
        DestroyRenderer();
        files_.reset();
        DeviceTest::TearDown();
    }
    std::unique_ptr<GameFileSystem> files_;
};

TEST_F(RendererDrawTest, EveryFrameIsClearedToTheClearColour) {
    Renderer* r = Renderer::Get();
    const uint32_t argb = ColorToArgb(r->clearColor);
    const std::array<uint8_t, 4> expected{static_cast<uint8_t>(argb >> 16),
                                          static_cast<uint8_t>(argb >> 8),
                                          static_cast<uint8_t>(argb), 0xFF};
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        ClearTo(0xFFFF0000);  // what a last frame might leave
        r->Update();
        ASSERT_TRUE(r->BeginFrame());
        r->EndFrame();
        // Present's own call, with the picture taken as it is shown.
        const d3d::testing::Picture picture = PresentAndRead();
        ASSERT_EQ(picture.width, d3d::testing::kSide);
        EXPECT_TRUE(test_support::WritePng("renderer_clear.png", picture));
        for (uint32_t y : {0u, d3d::testing::kSide / 2, d3d::testing::kSide - 1}) {
            for (uint32_t x : {0u, d3d::testing::kSide / 2, d3d::testing::kSide - 1}) {
                const std::array<uint8_t, 4> p = picture.At(x, y);
                for (int c = 0; c < 3; ++c) {
                    EXPECT_NEAR(p[c], expected[c], 1) << x << "," << y << " channel " << c;
                }
            }
        }
    }
}

// The frame copy reaches the device only for a texture the manager holds;
// with `clear` it leaves the target cleared to the clear colour.
TEST_F(RendererDrawTest, ResolveToTextureClearsAfterItsCopyOnlyForAHeldTexture) {
    Renderer* r = Renderer::Get();
    constexpr uint32_t kArgbFormat = 6;
    const int32_t id =
        r->textureManager->AcquireBlank("frame_copy", d3d::testing::kSide, d3d::testing::kSide,
                                        kArgbFormat, 0, kTextureAcquireTag, false);
    ASSERT_NE(id, -1);
    const uint32_t argb = ColorToArgb(r->clearColor);
    struct Case {
        const char* name;
        int32_t id;
        bool clear;
        uint32_t shown;
    };
    for (const Case& c :
         {Case{"unknown id", id + 100, true, 0xFFFF0000}, Case{"copy only", id, false, 0xFFFF0000},
          Case{"copy and clear", id, true, argb}}) {
        SCOPED_TRACE(c.name);
        ClearTo(0xFFFF0000);
        r->ResolveToTexture(c.id, 0, 0, d3d::testing::kSide, d3d::testing::kSide, c.clear);
        const d3d::testing::Picture picture = PresentAndRead();
        ASSERT_EQ(picture.width, d3d::testing::kSide);
        const std::array<uint8_t, 4> p =
            picture.At(d3d::testing::kSide / 2, d3d::testing::kSide / 2);
        EXPECT_NEAR(p[0], (c.shown >> 16) & 0xFF, 1);
        EXPECT_NEAR(p[1], (c.shown >> 8) & 0xFF, 1);
        EXPECT_NEAR(p[2], c.shown & 0xFF, 1);
    }
    r->textureManager->Release(id);
}

}  // namespace
}  // namespace game::testing
