// The screen's fonts from the system and its icon drawn at start-up.
#include <gtest/gtest.h>

#include "headless_imgui.h"
#include "host/setup/setup_draw.h"
#include "host/setup/setup_fonts.h"
#include "host/setup/setup_icon.h"
#include "runtime/ui/system_fonts.h"

namespace wobblecrest {
namespace {

TEST(SetupFontsTest, FiveSizesAfterImGuisOwnFontAndOnlyInTheirAtlas) {
    if (!kiv::ui::FindSansSerifFont(false)) {
        GTEST_SKIP() << "no sans-serif font on this system";
    }
    {
        testing::HeadlessImGui imgui(800, 600);
        ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
        atlas.Clear();
        LoadUiFonts(atlas);
        ASSERT_EQ(atlas.Fonts.Size, 6);
        ASSERT_TRUE(atlas.Build());
        const UiFonts fonts = GetUiFonts();
        const ImFont* expected[] = {fonts.caption, fonts.body, fonts.label, fonts.heading,
                                    fonts.title};
        const float sizes[] = {12.5f, 14, 15, 18, 30};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(expected[i], atlas.Fonts[i + 1]);
            EXPECT_FLOAT_EQ(atlas.Fonts[i + 1]->FontSize, sizes[i]);
        }
        EXPECT_STREQ(atlas.ConfigData[0].Name, "ProggyClean.ttf, 13px");
    }
    // Another context (another atlas) never sees them.
    testing::HeadlessImGui other(800, 600);
    const UiFonts none = GetUiFonts();
    EXPECT_EQ(none.caption, nullptr);
    EXPECT_EQ(none.title, nullptr);
}

TEST(SetupFontsTest, DrawTextAtWrapsAtTheWidthAndReportsTheHeight) {
    testing::HeadlessImGui imgui(800, 600);
    imgui.Frame([] {
        ImGui::Begin("##t");
        ImDrawList* list = ImGui::GetWindowDrawList();
        const float line = ImGui::GetFontSize();
        const char* text = "one two three four five six seven eight nine ten";
        EXPECT_FLOAT_EQ(DrawTextAt(list, nullptr, ImVec2(10, 10), 0xFFFFFFFF, text, 0), line);
        const int before = list->VtxBuffer.Size;
        const float height = DrawTextAt(list, nullptr, ImVec2(100, 40), 0xFFFFFFFF, text, 120);
        EXPECT_GE(height, 3 * line);
        for (int i = before; i < list->VtxBuffer.Size; ++i) {
            EXPECT_LE(list->VtxBuffer[i].pos.x, 100 + 120 + 1);
            EXPECT_GE(list->VtxBuffer[i].pos.y, 40);
            EXPECT_LE(list->VtxBuffer[i].pos.y, 40 + height + 1);
        }
        ImGui::End();
    });
}

TEST(SetupIconTest, RoundedOpaqueTileWithTransparentCorners) {
    const std::vector<uint8_t> icon = MakeProgramIcon();
    ASSERT_EQ(icon.size(), 256u * 256u * 4u);
    auto alpha = [&](int x, int y) { return icon[(y * 256 + x) * 4 + 3]; };
    for (const auto& [x, y] : {std::pair{0, 0}, {255, 0}, {0, 255}, {255, 255}, {10, 10}}) {
        EXPECT_EQ(alpha(x, y), 0) << x << "," << y;
    }
    for (const auto& [x, y] : {std::pair{128, 128}, {128, 6}, {6, 128}, {128, 249}}) {
        EXPECT_EQ(alpha(x, y), 255) << x << "," << y;
    }
}

}  // namespace
}  // namespace wobblecrest
