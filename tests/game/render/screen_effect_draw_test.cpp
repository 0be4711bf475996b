// The screen effect on a real OpenGL device (skipped without a display): the
// frame copied and drawn back with the demo's overlay, a clear upper half and
// a light haze below, once across the screen without a view. A quarter turn of
// the phase moves the haze up by a quarter of the screen. The two frames are
// kept as screen_effect_0.png and screen_effect_1.png. A full-screen fade
// from the draw list, drawn after the effect, darkens the whole frame the
// effect made (screen_fade.png).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/render/draw_list.h"
#include "game/render/renderer.h"
#include "game/render/screen_effect.h"
#include "game/ui/color_to_argb.h"
#include "tests/game/render/renderer_gpu_fixture.h"

namespace game::testing {
namespace {

constexpr uint32_t kSide = d3d::testing::kSide;
constexpr int kTolerance = 3;

bool Near(const std::array<uint8_t, 4>& p, const std::array<int, 3>& rgb) {
    for (int c = 0; c < 3; ++c) {
        if (std::abs(p[c] - rgb[c]) > kTolerance) return false;
    }
    return true;
}

// The pixel matrix's half-pixel shift puts the last column's centres on the
// quad's right edge, which OpenGL's fill rule leaves undrawn.
constexpr uint32_t kDrawnColumns = kSide - 1;

// Rows whose every drawn pixel shows the colour.
uint32_t RowsOf(const d3d::testing::Picture& picture, const std::array<int, 3>& rgb) {
    uint32_t rows = 0;
    for (uint32_t y = 0; y < kSide; ++y) {
        bool all = true;
        for (uint32_t x = 0; x < kDrawnColumns && all; ++x) all = Near(picture.At(x, y), rgb);
        if (all) ++rows;
    }
    return rows;
}

class ScreenEffectDrawTest : public RendererGpuTest {
protected:
    // One frame with the effect at `phase`; `fade` (black at that alpha over
    // the whole render area) from the draw list after it, as GameApp::Render
    // orders them.
    d3d::testing::Picture Frame(float phase, float fade, const char* png) {
        ScreenEffect* effect = r_->screenEffect;
        effect->enabled = true;
        effect->phase = phase;
        r_->Update();
        EXPECT_TRUE(r_->BeginFrame());
        r_->BeginPass();
        effect->Draw();
        if (fade > 0.0f) {
            const Vec2 corner{static_cast<float>(kSide), static_cast<float>(kSide)};
            r_->drawList->AddColorRect({0.0f, 0.0f}, corner, {0.0f, 0.0f, 0.0f, fade}, 4, 5);
        }
        r_->drawList->Execute();
        r_->EndPass();
        r_->EndFrame();
        const d3d::testing::Picture picture = PresentAndRead();
        EXPECT_TRUE(test_support::WritePng(png, picture));
        return picture;
    }
};

TEST_F(ScreenEffectDrawTest, LaysItsOverlayOverTheFrameAndScrollsIt) {
    Renderer* r = r_;
    const d3d::testing::Picture first = Frame(0.0f, 0.0f, "screen_effect_0.png");
    const d3d::testing::Picture second = Frame(0.25f, 0.0f, "screen_effect_1.png");
    ASSERT_EQ(first.width, kSide);
    ASSERT_EQ(second.width, kSide);

    // The overlay's haze: white at a quarter alpha over the clear colour.
    const uint32_t argb = ColorToArgb(r->clearColor);
    const std::array<int, 3> clear{int((argb >> 16) & 0xFF), int((argb >> 8) & 0xFF),
                                   int(argb & 0xFF)};
    std::array<int, 3> haze{};
    for (int c = 0; c < 3; ++c) haze[c] = clear[c] + (255 - clear[c]) * 64 / 255;
    EXPECT_GE(RowsOf(first, clear), kSide / 2 - 2);
    EXPECT_GE(RowsOf(first, haze), kSide / 2 - 2);

    // Row y of the second frame shows what row y + a quarter showed in the first.
    const uint32_t shift = kSide / 4;
    for (uint32_t y = 0; y < kSide; ++y) {
        for (uint32_t x : {0u, kSide / 2, kDrawnColumns - 1}) {
            const std::array<uint8_t, 4> before = first.At(x, (y + shift) % kSide);
            EXPECT_TRUE(Near(second.At(x, y), {before[0], before[1], before[2]}))
                << "row " << y << ", column " << x;
        }
    }
}

TEST_F(ScreenEffectDrawTest, AFullScreenFadeDarkensTheWholeEffectFrame) {
    const d3d::testing::Picture plain = Frame(0.0f, 0.0f, "screen_effect_0.png");
    const d3d::testing::Picture faded = Frame(0.0f, 0.5f, "screen_fade.png");
    ASSERT_EQ(plain.width, kSide);
    ASSERT_EQ(faded.width, kSide);
    for (uint32_t y = 0; y < kSide; y += 3) {
        for (uint32_t x = 0; x < kDrawnColumns; x += 3) {
            const std::array<uint8_t, 4> before = plain.At(x, y);
            EXPECT_TRUE(Near(faded.At(x, y), {before[0] / 2, before[1] / 2, before[2] / 2}))
                << "at " << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace game::testing
