// Measuring and laying out text: alignment, lines, scale and rotation,
// inline icons, the 8-bit form, the texture order, and text the font or the
// run map does not describe.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/render/text_run.h"
#include "tests/game/render/font_fixture.h"

namespace game::testing {
namespace {

constexpr float kLine = 20.0f;

// A font in memory: 'a' (advance 10), 'b' (20), 'M' on the second page,
// 'é', and the default glyph (advance 5) for everything else.
class TextLayoutTest : public FontTest {
protected:
    void SetUp() override {
        FontTest::SetUp();
        ASSERT_TRUE(Start());
        font_ = static_cast<Font*>(fonts_->Create(false));
        font_->lineHeight = kLine;
        for (const Glyph& g :
             {MakeGlyph(u'a', 10.0f), MakeGlyph(u'b', 20.0f), MakeGlyph(u'M', 30.0f, 1),
              MakeGlyph(u'\u00e9', 7.0f), MakeGlyph(kFontDefaultGlyph, 5.0f)}) {
            font_->glyphs[static_cast<char16_t>(g.code)] = g;
        }
        // The font gives its page references back when it goes.
        for (const char* page : {"p0", "p1"}) {
            font_->pageTextures.push_back(textures().AcquireBlank(page, 4, 4, 6, 0, 2, false));
        }
    }
    void TearDown() override {
        font_->Release();
        FontTest::TearDown();
    }

    Vec2 Measure(const std::u16string& text, Vec2 scale = {1.0f, 1.0f}) {
        TextRunMap runs;
        ParseInlineTags(text, runs);
        return font_->MeasureText(scale, text.data(), static_cast<uint32_t>(text.size()), runs);
    }
    std::vector<GlyphQuad> Layout(const std::u16string& text, TextAlign align = TextAlign::TopLeft,
                                  Vec2 position = {}, Vec2 scale = {1.0f, 1.0f},
                                  float rotation = 0.0f) {
        TextRunMap runs;
        ParseInlineTags(text, runs);
        std::vector<GlyphQuad> quads(3);  // stale quads are replaced
        font_->LayoutText(align, position, scale, text.data(), static_cast<uint32_t>(text.size()),
                          quads, runs, rotation);
        return quads;
    }
    // The quads of one glyph (or of icons, for null) by rising y, then x.
    static std::vector<GlyphQuad> Of(const std::vector<GlyphQuad>& quads, const Glyph* glyph) {
        std::vector<GlyphQuad> out;
        std::copy_if(quads.begin(), quads.end(), std::back_inserter(out),
                     [glyph](const GlyphQuad& q) { return q.glyph == glyph; });
        std::sort(out.begin(), out.end(), [](const GlyphQuad& l, const GlyphQuad& r) {
            return l.origin.y != r.origin.y ? l.origin.y < r.origin.y : l.origin.x < r.origin.x;
        });
        return out;
    }
    const Glyph* G(char16_t code) { return &font_->glyphs.at(code); }

    Font* font_ = nullptr;
};

TEST_F(TextLayoutTest, EmptyTextIsOneLineHighAndDrawsNothing) {
    EXPECT_EQ(Measure(u"", {2.0f, 3.0f}), (Vec2{0.0f, kLine * 3.0f}));
    EXPECT_TRUE(Layout(u"").empty());
    EXPECT_TRUE(Layout(u"\n\n").empty());
    EXPECT_EQ(Measure(u"a@b\nab"), (Vec2{35.0f, 2 * kLine})) << "only a line feed breaks";
}

struct AlignCase {
    const char* name;
    uint32_t align;
    Vec2 origin;  // the pen of the first line
};

class TextAlignTest : public TextLayoutTest, public ::testing::WithParamInterface<AlignCase> {};

// "a\nab" at (100, 50), scale (2, 0.5): 60 wide (the second line), 20 high,
// lines 10 apart; 'a' sits 2 right of and 5 above its pen.
TEST_P(TextAlignTest, PlacesTheBlockAndStartsEveryLineAtItsLeftEdge) {
    const AlignCase& c = GetParam();
    const Vec2 scale{2.0f, 0.5f};
    EXPECT_EQ(Measure(u"a\nab", scale), (Vec2{60.0f, 20.0f}));
    const auto quads = Layout(u"a\nab", static_cast<TextAlign>(c.align), {100.0f, 50.0f}, scale);
    ASSERT_EQ(quads.size(), 3u);
    const auto a = Of(quads, G(u'a'));
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].origin, (Vec2{c.origin.x + 2.0f, c.origin.y - 5.0f}));
    EXPECT_EQ(a[1].origin, (Vec2{c.origin.x + 2.0f, c.origin.y + 5.0f}));
    EXPECT_EQ(Of(quads, G(u'b'))[0].origin, (Vec2{c.origin.x + 22.0f, c.origin.y + 5.0f}));
}

INSTANTIATE_TEST_SUITE_P(Aligns, TextAlignTest,
                         ::testing::Values(AlignCase{"TopLeft", 0, {100.0f, 60.0f}},
                                           AlignCase{"TopRight", 1, {40.0f, 60.0f}},
                                           AlignCase{"BottomLeft", 2, {100.0f, 40.0f}},
                                           AlignCase{"BottomRight", 3, {40.0f, 40.0f}},
                                           AlignCase{"Center", 4, {70.0f, 50.0f}},
                                           AlignCase{"Five", 5, {60.0f, 20.0f}},
                                           AlignCase{"AllBits", 0xFFFFFFFFu, {60.0f, 20.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextLayoutTest, QuadsFollowTheRotationAndKeepTheirMinimumExtent) {
    // A quarter turn: the text runs down the screen, lines step to the left.
    const auto turned = Layout(u"a", TextAlign::TopLeft, {}, {1.0f, 1.0f}, 90.0f);
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_NEAR(turned[0].origin.x, -10.0f, 1e-5f);
    EXPECT_NEAR(turned[0].origin.y, 1.0f, 1e-5f);
    EXPECT_NEAR(turned[0].edge1.y, 9.0f, 1e-5f);
    EXPECT_NEAR(turned[0].edge2.x, -12.0f, 1e-5f);
    // A mirrored scale clamps the extent, but the pen still moves backwards.
    const auto mirrored = Layout(u"ab", TextAlign::TopLeft, {}, {-1.0f, 1.0f});
    ASSERT_EQ(mirrored.size(), 2u);
    const GlyphQuad b = Of(mirrored, G(u'b'))[0];
    EXPECT_EQ(b.edge1, (Vec2{kTextMinExtent, 0.0f}));
    EXPECT_EQ(b.origin.x, -10.0f - 1.0f);
}

TEST_F(TextLayoutTest, AnIconIsOneQuadAndMeasuresWiderThanDrawn) {
    const auto quads = Layout(u"a[coin]b");
    ASSERT_EQ(quads.size(), 3u);
    const auto icons = Of(quads, nullptr);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].textureId, fonts_->FindIconTexture(u"coin"));
    // Not spaced: right at the pen, its top 0.8 of its height above the line.
    EXPECT_EQ(icons[0].origin, (Vec2{10.0f, kLine - kIconRaise * 16.0f}));
    EXPECT_EQ(icons[0].edge1, (Vec2{16.0f, 0.0f}));
    EXPECT_EQ(icons[0].edge2, (Vec2{0.0f, 16.0f}));
    EXPECT_EQ(Of(quads, G(u'b'))[0].origin.x, 10.0f + 16.0f + 1.0f);
    // Kept as the game measures it: the markup's first and last characters
    // (default glyphs here) add their advances to the icon.
    EXPECT_EQ(Measure(u"a[coin]b").x, 10.0f + 16.0f + 20.0f + 2 * 5.0f);
    const auto right = Layout(u"a[coin]b", TextAlign::TopRight, {100.0f, 0.0f});
    EXPECT_EQ(Of(right, G(u'a'))[0].origin.x, 100.0f - 56.0f + 1.0f);

    // A spaced icon starts a tenth of its width on and moves the pen by
    // its width and lead-in times the advance factor.
    const auto spaced = Layout(u"[pad_a]b");
    const float pen = (8.0f + kIconLeadIn * 8.0f) * kIconAdvance;
    EXPECT_EQ(Of(spaced, nullptr)[0].origin.x, kIconLeadIn * 8.0f);
    EXPECT_FLOAT_EQ(Of(spaced, G(u'b'))[0].origin.x, pen + 1.0f);
    EXPECT_FLOAT_EQ(Measure(u"[pad_a]").x, 8.0f * (1.0f + kIconLeadIn) * kIconAdvance + 2 * 5.0f);
}

TEST_F(TextLayoutTest, QuadsAreSortedByTextureWithUnknownIconsLast) {
    const auto quads = Layout(u"[gem]MaM[coin]a");
    ASSERT_EQ(quads.size(), 6u);
    std::vector<int32_t> ids;
    for (const GlyphQuad& q : quads) ids.push_back(q.textureId);
    const int32_t p0 = font_->pageTextures[0];
    const int32_t p1 = font_->pageTextures[1];
    const int32_t coin = fonts_->FindIconTexture(u"coin");
    std::vector<int32_t> expected{p0, p0, p1, p1, coin};
    std::sort(expected.begin(), expected.end());
    expected.push_back(-1);
    EXPECT_EQ(ids, expected);
    // The unknown icon: spaced, with the texture manager's default size.
    const GlyphQuad& gem = quads.back();
    EXPECT_EQ(gem.glyph, nullptr);
    EXPECT_EQ(gem.edge1.x, static_cast<float>(kDefaultTextureSize.width));
    EXPECT_EQ(gem.origin.x, kIconLeadIn * kDefaultTextureSize.width);
}

TEST_F(TextLayoutTest, EightBitTextReadsEachByteAsItsCode) {
    const std::string text = "a\xe9[coin]";
    TextRunMap runs;
    runs[2] = TextRun{4, 1, 1};
    const auto size =
        font_->MeasureTextA({1.0f, 1.0f}, text.data(), static_cast<uint32_t>(text.size()), runs);
    EXPECT_EQ(size.x, 10.0f + 7.0f + 16.0f + 2 * 5.0f);
    std::vector<GlyphQuad> quads;
    font_->LayoutTextA(TextAlign::TopLeft, {}, {1.0f, 1.0f}, text.data(),
                       static_cast<uint32_t>(text.size()), quads, runs, 0.0f);
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(Of(quads, G(u'\u00e9')).size(), 1u);
    EXPECT_EQ(Of(quads, nullptr)[0].textureId, fonts_->FindIconTexture(u"coin"));
}

TEST_F(TextLayoutTest, TextTheFontOrTheRunsDoNotDescribeIsDrawnSafely) {
    // No glyph and no default glyph: the character is skipped.
    font_->glyphs.erase(kFontDefaultGlyph);
    EXPECT_EQ(Measure(u"a~b").x, 30.0f);
    const auto skipped = Layout(u"a~b");
    ASSERT_EQ(skipped.size(), 2u);
    EXPECT_EQ(Of(skipped, G(u'b'))[0].origin.x, 11.0f);

    // A glyph on a page the font does not have draws with no texture.
    font_->glyphs[u'b'].page = 7;
    EXPECT_EQ(Of(Layout(u"b"), G(u'b'))[0].textureId, -1);

    // A run reaching past the string is read as plain characters.
    const std::u16string cut = u"aa[coin]";
    TextRunMap runs;
    runs[2] = TextRun{10, 1, 1};
    std::vector<GlyphQuad> quads;
    font_->LayoutText(TextAlign::TopLeft, {}, {1.0f, 1.0f}, cut.data(), 5, quads, runs, 0.0f);
    EXPECT_EQ(quads.size(), 2u) << "a, a, and no glyph for '[', 'c', 'o'";
    EXPECT_EQ(font_->MeasureText({1.0f, 1.0f}, cut.data(), 5, runs).x, 20.0f);
    // So is a run of one character, which the measure could not step past.
    runs.clear();
    runs[0] = TextRun{1, 0, 0};
    EXPECT_EQ(font_->MeasureText({1.0f, 1.0f}, cut.data(), 2, runs).x, 20.0f);
    font_->LayoutText(TextAlign::TopLeft, {}, {1.0f, 1.0f}, cut.data(), 2, quads, runs, 0.0f);
    EXPECT_EQ(Of(quads, nullptr).size(), 0u);

    // Tags that overlap (the scanner finds "[[coin]" and "[coin]"): the
    // outer one is drawn and the walk never runs past the text.
    EXPECT_EQ(Layout(u"[[coin]a").size(), 2u);
}

}  // namespace
}  // namespace game::testing
