// A text field drawn on a real OpenGL device (skipped without a display): a
// red glyph with its black shadow and an inline icon whose upper half is blue
// and lower half yellow, queued and drawn through an orthographic view one
// world unit per pixel; the frame is kept as text_field_draw.png.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/render/font_manager.h"
#include "game/render/image_manager.h"
#include "game/render/render_queue.h"
#include "game/render/renderer.h"
#include "game/render/text_field.h"
#include "game/render/textures/texture_manager.h"
#include "game/render/view.h"
#include "game/ui/color_to_argb.h"
#include "tests/game/engine/files/package_writer.h"
#include "tests/game/render/font_files.h"
#include "tests/game/render/renderer_gpu_fixture.h"
#include "tests/platform/d3dx/image_writers.h"

namespace game::testing {
namespace {

constexpr const char* kFont = "label.fnt";
constexpr const char* kIconFile = "dot.png";
constexpr uint32_t kIconTexels = 4;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kYellow = 0xFFFF00;

// Line height 8; 'a' is 4 x 4 texels of an all-white page, 6 below the pen's
// line top, advancing 6.
std::string LabelFont() {
    Glyph a;
    a.code = u'a';
    a.width = 4.0f;
    a.height = 4.0f;
    a.texRight = 1.0f;
    a.texBottom = 1.0f;
    a.offsetY = 6.0f;
    a.advance = 6.0f;
    EngineTextureFields white;
    white.width = 4;
    white.height = 2;
    return FontFile(FontSpec().Line(8.0f).Pages(1).Glyphs({a}),
                    {EngineTextureFile(white, std::vector<uint8_t>(32, 0xFF))});
}

std::string IconPng() {
    std::vector<uint8_t> rgb;
    for (uint32_t y = 0; y < kIconTexels; ++y) {
        const uint32_t c = y < kIconTexels / 2 ? kBlue : kYellow;
        for (uint32_t x = 0; x < kIconTexels; ++x) {
            rgb.insert(rgb.end(), {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                                   static_cast<uint8_t>(c)});
        }
    }
    const std::vector<uint8_t> png =
        d3dx::testing_support::WritePng(kIconTexels, kIconTexels, false, rgb);
    return {png.begin(), png.end()};
}

class TextFieldDrawTest : public RendererGpuTest {
protected:
    void WriteGameFiles() override {
        files_->game().Write("texts.pak",
                             BuildPackage({{kFont, LabelFont()}, {kIconFile, IconPng()}}));
    }
};

// At scale 3 the field at (-24, 24), aligned top left, puts layout point
// (x, y) at pixel (8 + x, 8 + y): the glyph covers pixels 8..20 x 14..26, its
// shadow 3 further right and down, and the unspaced icon (pen at 18, raised
// 0.8 of its height) 26..38 x 22.4..34.4.
TEST_F(TextFieldDrawTest, AGlyphWithItsShadowAndAnInlineIconAreDrawnUpright) {
    Renderer* r = Renderer::Get();
    r->fontManager->icons[u"dot"] =
        IconEntry{r->textureManager->Acquire(kIconFile, false, kIconTextureMemoryTag), false};
    ASSERT_NE(r->fontManager->FindIconTexture(u"dot"), -1);
    View view(r);
    view.SetProjectionType(1);
    view.SetOrthoHeight(static_cast<float>(d3d::testing::kSide));
    TextField* field = r->textFieldManager->CreateTextField(kFont);
    ASSERT_NE(field, nullptr);
    field->SetTextW(u"a[dot]");
    field->align = TextAlign::TopLeft;
    field->hasShadow = true;
    field->SetPositionImmediate({-24.0f, 24.0f});
    field->SetScaleImmediate({3.0f, 3.0f});
    field->SetColorImmediate({1.0f, 0.0f, 0.0f, 1.0f});
    field->depth = 10.0f;

    r->Update();
    ASSERT_TRUE(r->BeginFrame());
    view.Activate();
    field->DrawVariantB();
    ASSERT_EQ(r->renderQueue->items.size(), 1u);
    r->renderQueue->BeginDraw();
    r->renderQueue->Draw();
    r->EndFrame();
    const d3d::testing::Picture picture = PresentAndRead();
    ASSERT_EQ(picture.width, d3d::testing::kSide);
    EXPECT_TRUE(test_support::WritePng("text_field_draw.png", picture));

    struct Probe {
        const char* what;
        uint32_t x, y, rgb;
    };
    const uint32_t clear = ColorToArgb(r->clearColor) & 0xFFFFFF;
    for (const Probe& p :
         {Probe{"glyph", 12, 18, kRed}, Probe{"glyph's corner", 9, 15, kRed},
          Probe{"shadow right of it", 21, 22, kBlack}, Probe{"shadow below it", 16, 27, kBlack},
          Probe{"above the glyph", 12, 12, clear}, Probe{"icon's upper half", 32, 24, kBlue},
          Probe{"icon's lower half", 32, 32, kYellow}, Probe{"icons have no shadow", 39, 35, clear},
          Probe{"empty", 50, 50, clear}}) {
        EXPECT_TRUE(Shows(picture, p.x, p.y, p.rgb)) << p.what << " at " << p.x << "," << p.y;
    }
    field->RefCounted::Release();
}

}  // namespace
}  // namespace game::testing
