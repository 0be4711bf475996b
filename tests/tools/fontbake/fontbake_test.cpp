// The font baker: a system font baked and read back through the game's
// Font::Load, pages and all. Skipped, naming the font package, only when
// fontconfig offers no scalable font.
#include "tools/fontbake/fontbake.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "game/render/font.h"
#include "game/render/font_manager.h"
#include "runtime/ui/system_fonts.h"
#include "tests/game/engine/files/game_memory.h"
#include "tests/game/engine/files/memory_file.h"
#include "tests/game/render/font_files.h"

namespace wobblecrest::tools {
namespace {

TEST(FontBakeTest, ABakedFontLoadsWithItsPagesAndLaysOutText) {
    const std::optional<kiv::ui::SystemFontFile> found = kiv::ui::FindSansSerifFont(false);
    if (!found) GTEST_SKIP() << "no scalable system font: install " << kFontBakeFontPackage;
    std::ifstream in(found->path, std::ios::binary);
    const std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    BakeOptions options;
    // Small pages, so that the glyphs take several.
    options.pageSize = 32;
    options.codes = {u'A', u'B', u'g', u'\u00e9', u'W', u'M', u'Q', u'\uFFFF'};
    BakedFont baked;
    std::string error;
    ASSERT_TRUE(BakeFont(data, found->index, options, baked, error)) << error;
    ASSERT_GT(baked.pages.size(), 1u);
    EXPECT_EQ(baked.glyphs.size(), 8u) << "seven codes and the default glyph; U+FFFF left out";

    game::GameMemory memory;
    game::testing::TextureOnlyRenderer owner;
    auto* fonts = new (game::kMemoryTagDefault) game::FontManager(owner.renderer);
    auto* font = static_cast<game::Font*>(fonts->Create(false));
    game::MemoryFile stream(WriteFontResource(baked));
    ASSERT_TRUE(font->Load(&stream));
    EXPECT_EQ(font->lineHeight, baked.lineHeight);
    ASSERT_EQ(font->pageTextures.size(), baked.pages.size());
    for (const int32_t id : font->pageTextures) EXPECT_NE(id, -1);

    const game::Glyph* a = font->FindGlyph(u'A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->code, u'A');
    EXPECT_GT(a->advance, 0.0f);
    EXPECT_GT(a->offsetY, 0.0f) << "A stands on the baseline";
    EXPECT_EQ(font->FindGlyph(u'z')->code, kFontBakeDefaultCode);
    // The glyph's rectangle on its page is drawn: some texel has coverage.
    const std::vector<uint8_t>& page = baked.pages[a->page];
    const auto side = static_cast<size_t>(baked.pageSize);
    bool covered = false;
    for (size_t y = size_t(a->texTop * side); y < size_t(a->texBottom * side); ++y) {
        for (size_t x = size_t(a->texLeft * side); x < size_t(a->texRight * side); ++x) {
            covered = covered || page[(y * side + x) * 4 + 3] != 0;
        }
    }
    EXPECT_TRUE(covered);

    std::vector<game::GlyphQuad> quads;
    const std::u16string text = u"AgQ\u00e9";
    font->LayoutText(game::TextAlign::TopLeft, {}, {1.0f, 1.0f}, text.data(), 4, quads, {}, 0.0f);
    ASSERT_EQ(quads.size(), 4u);
    for (const game::GlyphQuad& q : quads) {
        EXPECT_EQ(q.textureId, font->GetPageTexture(q.glyph->page));
        EXPECT_NE(q.textureId, -1);
    }
    font->Release();
    delete fonts;
}

TEST(FontBakeTest, BytesThatAreNoFontAreRefused) {
    BakedFont baked;
    std::string error;
    EXPECT_FALSE(BakeFont(std::string(64, '\x5A'), 0, BakeOptions{}, baked, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace wobblecrest::tools
