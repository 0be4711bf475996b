// The renderer's frame on a real OpenGL device (skipped without a display):
// every frame is cleared to the renderer's clear colour, whatever the target
// held, and the presented picture is kept as renderer_clear.png; the line
// batch's box and circle are kept as line_batch.png.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "device_fixture.h"
#include "game/render/line_batch.h"
#include "game/render/renderer.h"
#include "game/render/textures/texture_manager.h"
#include "game/ui/color_to_argb.h"
#include "platform/d3d/gpu_ranges.h"
#include "tests/game/render/renderer_gpu_fixture.h"

namespace game::testing {
namespace {

class RendererDrawTest : public RendererGpuTest {
protected:
    void SetUp() override {
        RendererGpuTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NE(device_->renderer, nullptr);
    }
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

// Clip x or y of the centre of pixel column or row `p` (rows count from the top).
float PixelX(uint32_t p) {
    return (static_cast<float>(p) + 0.5f) * 2.0f / d3d::testing::kSide - 1.0f;
}
float PixelY(uint32_t p) {
    return 1.0f - (static_cast<float>(p) + 0.5f) * 2.0f / d3d::testing::kSide;
}

// True when a pixel within one of (x, y) shows the colour's red and green.
bool LitNear(const d3d::testing::Picture& picture, uint32_t x, uint32_t y, uint32_t argb) {
    for (uint32_t py = y - 1; py <= y + 1; ++py) {
        for (uint32_t px = x - 1; px <= x + 1; ++px) {
            const std::array<uint8_t, 4> p = picture.At(px, py);
            if (std::abs(p[0] - int((argb >> 16) & 0xFF)) <= 8 &&
                std::abs(p[1] - int((argb >> 8) & 0xFF)) <= 8 && p[2] <= 8) {
                return true;
            }
        }
    }
    return false;
}

// With the default (identity) matrices world space is clip space: a box from
// pixel 16 to 47 and a circle of radius 8 pixels about the centre pixel.
TEST_F(RendererDrawTest, TheLineBatchDrawsABoxAndACircle) {
    Renderer* r = Renderer::Get();
    // Shader set 0 multiplies by the texture on stage 0: a white texel.
    constexpr uint32_t kArgbFormat = 6;
    const int32_t white =
        r->textureManager->AcquireBlank("white", 1, 1, kArgbFormat, 0, kTextureAcquireTag, false);
    ASSERT_NE(white, -1);
    d3d::D3DTexture* texture = r->textureManager->FindTexture(white)->deviceTexture;
    const uint32_t texel = 0xFFFFFFFF;
    std::memcpy(texture->texels, &texel, sizeof(texel));
    d3d::D3DDevice_InvalidateGpuRange(device_, texture->texels, sizeof(texel), 0);

    constexpr uint32_t kGreen = 0xFF00FF00;
    constexpr uint32_t kRed = 0xFFFF0000;
    const float z = 0.5f;
    r->lineBatch->AddBox(Aabb{{PixelX(16), PixelY(47), z}, {PixelX(47), PixelY(16), z}},
                         Vec4{0.0f, 1.0f, 0.0f, 1.0f});
    const float radius = 16.0f / d3d::testing::kSide;
    r->lineBatch->AddCircle(
        Transform{Vec3{PixelX(32), PixelY(32), z}, Quaternion{0, 0, 0, 1}, Vec3{1, 1, 1}}, radius,
        Vec4{1.0f, 0.0f, 0.0f, 1.0f});
    ASSERT_EQ(r->lineBatch->lineCount(), 35u);

    r->Update();
    ASSERT_TRUE(r->BeginFrame());
    r->renderDevice.SetTexture(0, white);
    r->lineBatch->Draw();
    r->EndFrame();
    EXPECT_EQ(r->lineBatch->lineCount(), 0u);
    const d3d::testing::Picture picture = PresentAndRead();
    ASSERT_EQ(picture.width, d3d::testing::kSide);
    EXPECT_TRUE(test_support::WritePng("line_batch.png", picture));

    for (const auto& [x, y] :
         {std::pair{16u, 32u}, {47u, 32u}, {32u, 16u}, {32u, 47u}, {16u, 16u}}) {
        EXPECT_TRUE(LitNear(picture, x, y, kGreen)) << "box at " << x << "," << y;
    }
    // The circle's points at 0, 90, 180 and 270 degrees, about 8 pixels out.
    for (const auto& [x, y] : {std::pair{40u, 32u}, {24u, 32u}, {32u, 24u}, {32u, 40u}}) {
        EXPECT_TRUE(LitNear(picture, x, y, kRed)) << "circle at " << x << "," << y;
    }
    for (const auto& [x, y] : {std::pair{32u, 32u}, {20u, 20u}, {5u, 5u}}) {
        EXPECT_FALSE(LitNear(picture, x, y, kRed) || LitNear(picture, x, y, kGreen))
            << "empty at " << x << "," << y;
    }
    r->textureManager->Release(white);
}

}  // namespace
}  // namespace game::testing
