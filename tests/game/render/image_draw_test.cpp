// Images drawn on a real OpenGL device (skipped without a display): a picture
// file of four coloured quadrants queued and drawn through an orthographic
// view, upright at a known place and again mirrored by a negative scale; the
// frame is kept as image_draw.png.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "device_fixture.h"
#include "game/render/image.h"
#include "game/render/image_manager.h"
#include "game/render/render_queue.h"
#include "game/render/renderer.h"
#include "game/render/view.h"
#include "game/ui/color_to_argb.h"
#include "tests/game/engine/files/package_writer.h"
#include "tests/game/render/renderer_gpu_fixture.h"
#include "tests/platform/d3dx/image_writers.h"

namespace game::testing {
namespace {

constexpr uint32_t kTexels = 8;
constexpr const char* kQuadrants = "quadrants.png";
// Top left, top right, bottom left, bottom right of the picture file.
constexpr uint32_t kTopLeft = 0xFF0000;
constexpr uint32_t kTopRight = 0x00FF00;
constexpr uint32_t kBottomLeft = 0x0000FF;
constexpr uint32_t kBottomRight = 0xFFFFFF;

std::string QuadrantsPng() {
    std::vector<uint8_t> rgb;
    for (uint32_t y = 0; y < kTexels; ++y) {
        for (uint32_t x = 0; x < kTexels; ++x) {
            const bool right = x >= kTexels / 2;
            const bool bottom = y >= kTexels / 2;
            const uint32_t c =
                bottom ? (right ? kBottomRight : kBottomLeft) : (right ? kTopRight : kTopLeft);
            rgb.insert(rgb.end(), {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                                   static_cast<uint8_t>(c)});
        }
    }
    const std::vector<uint8_t> png = d3dx::testing_support::WritePng(kTexels, kTexels, false, rgb);
    return {png.begin(), png.end()};
}

class ImageDrawTest : public RendererGpuTest {
protected:
    void WriteGameFiles() override {
        files_->game().Write("images.pak", BuildPackage({{kQuadrants, QuadrantsPng()}}));
    }
};

// A view two units high on the square target makes world x and y clip
// space: an 8-texel image at scale 1/8 covers a quarter of the 64 pixels.
TEST_F(ImageDrawTest, AnImageIsDrawnUprightAtItsPlaceAndMirroredByANegativeScale) {
    Renderer* r = Renderer::Get();
    View view(r);
    view.SetProjectionType(1);
    view.SetOrthoHeight(2.0f);
    Image* upright = r->imageManager->CreateImage(kQuadrants);
    Image* mirrored = r->imageManager->CreateImage(kQuadrants);
    ASSERT_NE(upright, nullptr);
    ASSERT_NE(mirrored, nullptr);
    const float scale = 1.0f / kTexels;
    upright->SetPositionImmediate({-0.5f, 0.5f});
    upright->SetScaleImmediate({scale, scale});
    mirrored->SetPositionImmediate({0.5f, -0.5f});
    mirrored->SetScaleImmediate({-scale, scale});
    for (Image* image : {upright, mirrored}) image->depth = 10.0f;

    r->Update();
    ASSERT_TRUE(r->BeginFrame());
    view.Activate();
    upright->Draw();
    mirrored->Draw();
    ASSERT_EQ(r->renderQueue->items.size(), 2u);
    r->renderQueue->BeginDraw();
    r->renderQueue->Draw();
    r->EndFrame();
    EXPECT_TRUE(r->renderQueue->items.empty());
    const d3d::testing::Picture picture = PresentAndRead();
    ASSERT_EQ(picture.width, d3d::testing::kSide);
    EXPECT_TRUE(test_support::WritePng("image_draw.png", picture));

    struct Probe {
        const char* what;
        uint32_t x, y, rgb;
    };
    const uint32_t clear = ColorToArgb(r->clearColor) & 0xFFFFFF;
    for (const Probe& p :
         {Probe{"upright, top left", 8, 8, kTopLeft}, Probe{"upright, top right", 24, 8, kTopRight},
          Probe{"upright, bottom left", 8, 24, kBottomLeft},
          Probe{"upright, bottom right", 24, 24, kBottomRight},
          Probe{"mirrored, top left", 40, 40, kTopRight},
          Probe{"mirrored, top right", 56, 40, kTopLeft},
          Probe{"mirrored, bottom left", 40, 56, kBottomRight},
          Probe{"mirrored, bottom right", 56, 56, kBottomLeft}, Probe{"empty", 48, 16, clear},
          Probe{"empty", 16, 48, clear}}) {
        EXPECT_TRUE(Shows(picture, p.x, p.y, p.rgb)) << p.what << " at " << p.x << "," << p.y;
    }
    upright->RefCounted::Release();
    mirrored->RefCounted::Release();
}

}  // namespace
}  // namespace game::testing
