// Fonts: the body and its page textures from one stream, the glyph lookup
// with its default glyph, and the font manager's icon list and lookups.
#include "game/render/font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/render/font_manager.h"
#include "tests/game/render/font_fixture.h"

namespace game::testing {
namespace {

struct BodyCase {
    const char* name;
    FontSpec spec;
    bool loads;
};

class FontBodyTest : public FontTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(FontBodyTest, LoadsOnlyWhatTheBodyHolds) {
    ASSERT_TRUE(Start());
    const uint32_t textureIds = textures().entryCount();
    const BodyCase& c = GetParam();
    bool ok = false;
    Font* font = LoadFont(FontFile(c.spec), &ok);
    EXPECT_EQ(ok, c.loads);
    EXPECT_EQ(font->loaded(), c.loads);
    if (c.loads) {
        EXPECT_EQ(font->lineHeight, c.spec.lineHeight);
        EXPECT_EQ(font->pageCount, c.spec.pageCount);
        // No page texture follows in the stream: every page is -1.
        EXPECT_EQ(font->pageTextures, std::vector<int32_t>(c.spec.pageCount, -1));
    } else {
        EXPECT_TRUE(font->pageTextures.empty());
    }
    EXPECT_EQ(textures().entryCount(), textureIds) << "no page texture was acquired";
    font->Release();
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, FontBodyTest,
    ::testing::Values(
        BodyCase{"NoGlyphs", FontSpec().Line(18.0f).Pages(2), true},
        BodyCase{"MostPages", FontSpec().Pages(kFontMaxPages), true},
        BodyCase{"TooManyPages", FontSpec().Pages(kFontMaxPages + 1), false},
        BodyCase{"RecordsPastTheBody", FontSpec().Glyphs({MakeGlyph(u'a', 5.0f)}).Claim(2), false},
        // 44 × n wraps in 32 bits to a size the body holds.
        BodyCase{"CountWrappingIn32Bits",
                 FontSpec().Glyphs({MakeGlyph(u'a', 5.0f)}).Claim(0x5D1745Eu), false},
        // Two records end the body on the blob's 32-byte step: no padding
        // stands in for the page count.
        BodyCase{"NoPageCount",
                 FontSpec().Glyphs({MakeGlyph(u'a', 5.0f), MakeGlyph(u'b', 5.0f)}).Cut(96), false},
        BodyCase{"EmptyBody", FontSpec().Cut(0), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FontTest, ReadsGlyphRecordsAndKeepsTheFirstOfACode) {
    ASSERT_TRUE(Start());
    Glyph a = MakeGlyph(u'a', 7.0f, 1);
    a.spare = 0x1234;
    Glyph wide = MakeGlyph(u'\u00e9', 9.0f);
    const FontSpec spec =
        FontSpec().Glyphs({a, MakeGlyph(u'a', 99.0f), wide, MakeGlyph(kFontDefaultGlyph, 4.0f)});
    bool ok = false;
    Font* font = LoadFont(FontFile(spec), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(font->glyphs.size(), 3u);
    const Glyph* found = font->FindGlyph(u'a');
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->advance, 7.0f) << "the first record of a code wins";
    EXPECT_EQ(found->spare, 0x1234);
    EXPECT_EQ(found->page, 1u);
    EXPECT_EQ(found->texRight, 0.75f);
    EXPECT_EQ(found->offsetY, 10.0f);
    EXPECT_EQ(font->FindGlyph(u'\u00e9')->advance, 9.0f);
    EXPECT_EQ(font->FindGlyph(u'z')->code, kFontDefaultGlyph);
    // A glyph's page that the font does not have gives no texture.
    EXPECT_EQ(font->GetPageTexture(found->page), -1);
    font->glyphs.erase(kFontDefaultGlyph);
    EXPECT_EQ(font->FindGlyph(u'z'), nullptr);
    font->Release();
}

TEST_F(FontTest, PagesComeFromTheStreamAndABrokenOneLeavesAGap) {
    // The second page's header is not a texture's: it fails after its 32
    // bytes, and the third page is read from where it begins.
    const std::string broken = BlobFile(kFontKind, "").substr(0, 32);
    ASSERT_TRUE(Start(kIconList, {{"body.fnt", FontFile(FontSpec().Pages(3),
                                                        {PageTexture(), broken, PageTexture()})}}));
    const int32_t id = fonts_->Acquire("body.fnt", false);
    ASSERT_NE(id, -1);
    const auto* font = static_cast<Font*>(fonts_->Get(id));
    ASSERT_EQ(font->pageTextures.size(), 3u);
    EXPECT_NE(font->pageTextures[0], -1);
    EXPECT_EQ(font->pageTextures[1], -1);
    EXPECT_NE(font->pageTextures[2], -1);
    // Named after the font with the page's number.
    EXPECT_EQ(textures().Find("body.fnt000"), font->pageTextures[0]);
    EXPECT_EQ(textures().Find("body.fnt002"), font->pageTextures[2]);
    EXPECT_EQ(font->GetPageTexture(2), font->pageTextures[2]);
    const std::vector<int32_t> pages = font->pageTextures;
    EXPECT_EQ(fonts_->Release(id), 0);
    EXPECT_EQ(textures().Get(pages[0]), nullptr) << "the font held the only reference";
    EXPECT_EQ(textures().Get(pages[2]), nullptr);
}

TEST_F(FontTest, ASecondLoadGivesBackTheFirstPagesAndGlyphs) {
    ASSERT_TRUE(Start());
    bool ok = false;
    Font* font = LoadFont(
        FontFile(FontSpec().Glyphs({MakeGlyph(u'a', 5.0f)}).Pages(1), {PageTexture()}), &ok);
    ASSERT_TRUE(ok);
    MemoryFile again(
        FontFile(FontSpec().Glyphs({MakeGlyph(u'b', 6.0f)}).Pages(1), {PageTexture()}));
    ASSERT_TRUE(font->Load(&again));
    // Had the first page stayed, the second load would have shared it by
    // its name instead of reading its own.
    ASSERT_EQ(font->pageTextures.size(), 1u);
    EXPECT_EQ(Count(font->pageTextures[0]), 1);
    EXPECT_EQ(font->glyphs.count(u'a'), 0u) << "a glyph of the old body would shadow the new";
    EXPECT_EQ(font->FindGlyph(u'b')->advance, 6.0f);
    font->Release();
}

TEST_F(FontTest, IconListRegistersEachIconWithItsTexture) {
    ASSERT_TRUE(Start());
    ASSERT_EQ(fonts_->icons.size(), 2u);
    const int32_t pad = fonts_->FindIconTexture(u"pad_a");
    ASSERT_NE(pad, -1);
    EXPECT_EQ(textures().GetTextureSize(pad)->width, 8u);
    EXPECT_TRUE(fonts_->IsIconSpaced(u"pad_a")) << "the flag defaults to spaced";
    EXPECT_FALSE(fonts_->IsIconSpacedA("coin"));
    EXPECT_EQ(fonts_->FindIconTextureA("coin"), fonts_->icons[u"coin"].textureId);
    // Unknown (and case-changed) names: no texture, spaced.
    EXPECT_EQ(fonts_->FindIconTexture(u"PAD_A"), -1);
    EXPECT_TRUE(fonts_->IsIconSpaced(u"nothing"));
    // The font's lookups take a name by pointer and length, inside a text.
    auto* font = static_cast<Font*>(fonts_->Create(false));
    const std::u16string text = u"[pad_a]";
    EXPECT_EQ(font->FindIconTexture(text.data() + 1, 5), pad);
    EXPECT_EQ(font->FindIconTextureA("coins", 4), fonts_->FindIconTexture(u"coin"));
    EXPECT_EQ(font->FindIconTexture(text.data() + 1, 4), -1);
    EXPECT_TRUE(font->IsIconSpacedA("coins", 5));
    font->Release();
    EXPECT_EQ(Count(pad), 1) << "the icon table's own reference";
}

struct ListCase {
    const char* name;
    const char* document;
    bool ok;
    std::vector<std::u16string> registered;
};

class IconListTest : public FontTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(IconListTest, StopsAtTheFirstBadBlockKeepingWhatCameBefore) {
    const ListCase& c = GetParam();
    EXPECT_EQ(Start(c.document), c.ok);
    std::vector<std::u16string> names;
    for (const auto& [name, icon] : fonts_->icons) names.push_back(name);
    EXPECT_EQ(names, c.registered);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, IconListTest,
    ::testing::Values(
        ListCase{"Empty", "// no icons", true, {}},
        ListCase{"RepeatedName",
                 R"({ *Name "coin" *File "coin.png" } { *Name "coin" *File "pad_a.png" })",
                 false,
                 {u"coin"}},
        ListCase{
            "NoFile", R"({ *Name "coin" *File "coin.png" } { *Name "pad_a" })", false, {u"coin"}},
        ListCase{"NoName", R"({ *File "coin.png" } { *Name "coin" *File "coin.png" })", false, {}},
        ListCase{"MissingTexture",
                 R"({ *Name "coin" *File "coin.png" } { *Name "gem" *File "gem.png" })",
                 false,
                 {u"coin"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FontTest, NoIconListFailsTheManager) {
    WriteGamePackage("other.pak", {{"readme.txt", "none"}});
    StartFileSystem();
    EXPECT_FALSE(fonts_->Init());
}

}  // namespace
}  // namespace game::testing
