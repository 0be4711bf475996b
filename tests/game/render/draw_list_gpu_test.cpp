// The draw list's text on a real OpenGL device (skipped without a display):
// one command of 1,500 glyphs (two batches, 1,024 and 476) in 15 lines of
// the test font's solid blocks; every line shows in the text colour and the
// rest of the frame keeps the clear colour. Kept as draw_list_text.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/render/draw_list.h"
#include "game/render/font.h"
#include "game/render/font_manager.h"
#include "game/render/renderer.h"
#include "game/render/screen_drawer.h"
#include "game/ui/color_to_argb.h"
#include "tests/game/render/renderer_gpu_fixture.h"

namespace game::testing {
namespace {

constexpr uint32_t kLines = 15;
constexpr uint32_t kPerLine = 100;

using DrawListGpuTest = RendererGpuTest;

TEST_F(DrawListGpuTest, FifteenHundredGlyphsOfTextAreAllDrawn) {
    Renderer* r = Renderer::Get();
    std::string text;
    for (uint32_t line = 0; line < kLines; ++line) {
        text += std::string(kPerLine, 'A');
        if (line + 1 < kLines) text += '\n';
    }
    // Half-pixel advances under one-pixel blocks: each line is a solid band
    // 3 pixels high, 4 apart.
    const Vec2 position{4.0f, 4.0f};
    const Vec2 scale{0.05f, 0.25f};
    constexpr Vec4 kYellow{1.0f, 1.0f, 0.0f, 1.0f};
    const int32_t fontId = r->screenDrawer->fontId;
    r->drawList->AddText(0, position, scale, 0.0f, text.c_str(), fontId, kYellow, 0, Vec4{}, Vec2{},
                         -1, {});

    r->Update();
    ASSERT_TRUE(r->BeginFrame());
    r->drawList->Execute();
    r->EndFrame();
    const d3d::testing::Picture picture = PresentAndRead();
    ASSERT_EQ(picture.width, d3d::testing::kSide);
    EXPECT_TRUE(test_support::WritePng("draw_list_text.png", picture));

    // Where the layout puts each line: the middle of its quads' rows.
    const auto* font = static_cast<Font*>(r->fontManager->Get(fontId));
    ASSERT_NE(font, nullptr);
    std::vector<GlyphQuad> quads;
    font->LayoutTextA(TextAlign::TopLeft, position, scale, text.c_str(),
                      static_cast<uint32_t>(text.size()), quads, {}, 0.0f);
    ASSERT_EQ(quads.size(), kLines * kPerLine);
    std::vector<float> tops;
    for (const GlyphQuad& q : quads) tops.push_back(q.origin.y);
    std::sort(tops.begin(), tops.end());
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    ASSERT_EQ(tops.size(), kLines);

    const uint32_t yellow = 0xFFFF00;
    const uint32_t clear = ColorToArgb(r->clearColor) & 0xFFFFFF;
    const float height = quads[0].edge2.y;
    for (uint32_t line = 0; line < kLines; ++line) {
        const auto y = static_cast<uint32_t>(tops[line] + height * 0.5f);
        for (uint32_t x : {6u, 30u, 52u}) {
            EXPECT_TRUE(Shows(picture, x, y, yellow)) << "line " << line << " at " << x;
        }
        EXPECT_TRUE(Shows(picture, 60, y, clear)) << "right of line " << line;
    }
    EXPECT_TRUE(Shows(picture, 30, 1, clear)) << "above the text";
}

}  // namespace
}  // namespace game::testing
