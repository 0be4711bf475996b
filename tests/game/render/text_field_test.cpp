// Text fields on a renderer without graphics: creation through the
// text-field manager, the text operations and their tag bookkeeping, bounds,
// culling and queuing, and the draw's state.
#include "game/render/text_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/engine/text/string_table.h"
#include "game/render/font.h"
#include "game/render/font_manager.h"
#include "game/render/image_manager.h"
#include "game/render/render_constants.h"
#include "game/render/render_queue.h"
#include "game/render/renderer.h"
#include "game/render/view.h"
#include "tests/game/engine/files/package_writer.h"
#include "tests/game/render/font_files.h"
#include "tests/game/render/renderer_fixture.h"

namespace game::testing {
namespace {

constexpr const char* kFont = "body.fnt";
constexpr const char* kOtherFont = "other.fnt";
constexpr float kLine = 20.0f;
// A shader set the draw never picks.
constexpr int32_t kUntouchedSet = 3;

// A string file of the string table: the mark, then UTF-16 little-endian.
std::string StringFile(std::u16string_view text) {
    std::string out("\xFF\xFE");
    for (char16_t unit : text) {
        out.push_back(static_cast<char>(unit & 0xFF));
        out.push_back(static_cast<char>(unit >> 8));
    }
    return out;
}

// Two fonts of line height 20: kFont with 'a' (advance 10) and '?' (5) on
// page 0 and 'M' (30) on page 1; kOtherFont with 'a' alone.
class TextFieldTest : public RendererTest {
protected:
    void SetUp() override {
        const FontSpec body = FontSpec().Line(kLine).Pages(2).Glyphs(
            {MakeGlyph(u'a', 10.0f), MakeGlyph(kFontDefaultGlyph, 5.0f),
             MakeGlyph(u'M', 30.0f, 1)});
        const FontSpec other = FontSpec().Line(kLine).Pages(1).Glyphs({MakeGlyph(u'a', 10.0f)});
        files_.game().Write(
            "texts.pak", BuildPackage({{kFont, FontFile(body, {PageTexture(), PageTexture()})},
                                       {kOtherFont, FontFile(other, {PageTexture()})},
                                       {"strings.txt", StringFile(u"greeting\nHi [button_a]")}}));
        RendererTest::SetUp();
        ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
        renderer_ = Renderer::Get();
        manager_ = renderer_->textFieldManager;
        ASSERT_NE(manager_, nullptr);
        field_ = manager_->CreateTextField(kFont);
        ASSERT_NE(field_, nullptr);
    }
    void TearDown() override {
        if (field_ != nullptr) field_->RefCounted::Release();
        StringTable::Destroy();
        RendererTest::TearDown();
    }
    int32_t FontReferences(const char* name) {
        FontManager& fonts = *renderer_->fontManager;
        const int32_t id = fonts.Find(name);
        if (id == -1) return 0;
        fonts.AddRef(id);
        return fonts.Release(id);
    }
    std::vector<DisplayObject*> Listed() const {
        return {manager_->objects->begin(), manager_->objects->end()};
    }
    // Positions of the runs, with their total lengths.
    static std::vector<std::pair<uint32_t, uint64_t>> Runs(const TextRunMap& runs) {
        std::vector<std::pair<uint32_t, uint64_t>> out;
        for (const auto& [key, run] : runs) out.emplace_back(key, run.Length());
        return out;
    }

    Renderer* renderer_ = nullptr;
    ImageManager* manager_ = nullptr;
    TextField* field_ = nullptr;
};

using RunList = std::vector<std::pair<uint32_t, uint64_t>>;

TEST_F(TextFieldTest, ANewFieldIsListedEmptyCentredAndUnwrapped) {
    EXPECT_EQ(Listed(), (std::vector<DisplayObject*>{field_}));
    EXPECT_TRUE(field_->loaded);
    EXPECT_NE(field_->font(), nullptr);
    EXPECT_EQ(field_->count(), 1);
    EXPECT_TRUE(field_->text.empty());
    EXPECT_TRUE(field_->sourceText.empty());
    EXPECT_FALSE(field_->hasShadow);
    EXPECT_EQ(field_->align, TextAlign::Center);
    EXPECT_EQ(field_->maxLineChars, 200);
    EXPECT_EQ(field_->maxLines, 200);
    EXPECT_EQ(field_->renderLayer, 0);

    // Far past 200 characters and still one line; its own breaks stay.
    const std::u16string longText = std::u16string(300, u'a') + u" a\na";
    field_->SetTextW(longText.c_str());
    EXPECT_EQ(field_->text, longText);
}

TEST_F(TextFieldTest, AFieldWithAMissingFontIsNeverListed) {
    EXPECT_EQ(manager_->CreateTextField("missing.fnt"), nullptr);
    EXPECT_EQ(manager_->CreateTextField(nullptr), nullptr);
    EXPECT_EQ(Listed(), (std::vector<DisplayObject*>{field_}));
}

TEST_F(TextFieldTest, TheFieldHoldsOneFontReferenceUntilItsLastReferenceGoes) {
    TextField* second = manager_->CreateTextField(kFont);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(FontReferences(kFont), 2);
    // Loading the bound font again gives the old reference back first.
    EXPECT_TRUE(second->Load(kFont));
    EXPECT_EQ(FontReferences(kFont), 2);
    EXPECT_TRUE(second->Load(kOtherFont));
    EXPECT_EQ(FontReferences(kFont), 1);
    EXPECT_EQ(FontReferences(kOtherFont), 1);
    EXPECT_FALSE(second->Load("missing.fnt"));
    EXPECT_FALSE(second->loaded);
    EXPECT_EQ(second->fontId, -1);
    EXPECT_EQ(FontReferences(kOtherFont), 0);

    // Destroying one field unlists it alone.
    EXPECT_TRUE(second->Load(kFont));
    second->RefCounted::Release();
    EXPECT_EQ(Listed(), (std::vector<DisplayObject*>{field_}));
    EXPECT_EQ(FontReferences(kFont), 1);
}

TEST_F(TextFieldTest, SetTextFindsTheTagsAndWrapsTheShownCopy) {
    field_->SetTextW(u"ab [button_a] cd");
    EXPECT_EQ(Runs(field_->sourceRuns), (RunList{{3, 10}}));
    EXPECT_EQ(Runs(field_->displayRuns), (RunList{{3, 10}}));

    // A break replaces a blank, so the tag keeps its position.
    field_->maxLineChars = 3;
    field_->SetTextW(u"abc [button_a] def");
    EXPECT_EQ(field_->text, u"abc\n[button_a]\ndef\n");
    EXPECT_EQ(field_->sourceText, u"abc [button_a] def");
    EXPECT_EQ(Runs(field_->displayRuns), (RunList{{4, 10}}));

    // An empty tag is plain text; no text, no runs.
    field_->maxLineChars = 200;
    field_->SetTextW(u"x[]y");
    EXPECT_TRUE(field_->sourceRuns.empty());
    field_->SetTextW(nullptr);
    EXPECT_TRUE(field_->text.empty());
    EXPECT_TRUE(field_->displayRuns.empty());
}

TEST_F(TextFieldTest, SetTextReadsBytesOrTheStringTable) {
    struct Case {
        const char* what;
        const char* text;
        bool localize;
        bool table;
        std::u16string shown;
    };
    const Case cases[] = {
        {"bytes through the code page", "caf\xE9", false, true, u"caf\u00e9"},
        {"a key of the table", "greeting", true, true, u"Hi [button_a]"},
        {"a key the table lacks shows itself", "farewell", true, true, u"farewell"},
        {"no table: the key shows itself", "greeting", true, false, u"greeting"},
        {"null", nullptr, false, true, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StringTable::Destroy();
        if (c.table) {
            ASSERT_TRUE(StringTable::Create());
            StringTable::Get()->LoadFile("strings.txt");
        }
        field_->SetText(c.text, c.localize);
        EXPECT_EQ(field_->sourceText, c.shown);
        EXPECT_EQ(field_->text, c.shown);
    }
    EXPECT_EQ(Runs(field_->sourceRuns), RunList{});
    field_->SetText("greeting", true);
    EXPECT_EQ(Runs(field_->displayRuns), (RunList{{3, 10}}));
}

// Source "[a][b]cd[c]e": runs at 0, 3 and 8, three characters each; the
// visible units are [a] [b] c d [c] e.
TEST_F(TextFieldTest, SetVisibleRangeCountsEachTagAsOneUnit) {
    field_->SetTextW(u"[a][b]cd[c]e");
    ASSERT_EQ(Runs(field_->sourceRuns), (RunList{{0, 3}, {3, 3}, {8, 3}}));
    struct Case {
        uint32_t first;
        int32_t count;
        std::u16string shown;
        RunList runs;
    };
    const Case cases[] = {
        // Both adjacent tags lie before unit 2: the bound moves past each.
        {2, -1, u"cd[c]e", {{2, 3}}},
        {2, 2, u"cd", {}},
        {1, 3, u"[b]cd", {{0, 3}}},
        {0, 5, u"[a][b]cd[c]", {{0, 3}, {3, 3}, {8, 3}}},
        {3, 100, u"d[c]e", {{1, 3}}},
        {0, 0, u"", {}},
        {6, -1, u"", {}},
        // Past the end: nothing, rather than a read outside the text.
        {7, -1, u"", {}},
        {4000000000u, 2, u"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << ", " << c.count);
        field_->SetVisibleRange(c.first, c.count);
        EXPECT_EQ(field_->text, c.shown);
        EXPECT_EQ(Runs(field_->displayRuns), c.runs);
    }
    EXPECT_EQ(field_->sourceText, u"[a][b]cd[c]e");
    EXPECT_EQ(Runs(field_->sourceRuns), (RunList{{0, 3}, {3, 3}, {8, 3}}));
}

TEST_F(TextFieldTest, MapCharIndexAddsOnlyTheTagsStartingBelowTheUnitGiven) {
    field_->SetTextW(u"[a][b]cd[c]e");
    // Unit 2 is 'c' at position 6, which SetVisibleRange finds; MapCharIndex
    // passes the run at 0 only (3 is not below 2) and answers 4.
    const struct {
        uint32_t index, position;
    } cases[] = {{0, 0}, {1, 3}, {2, 4}, {3, 5}, {4, 8}, {5, 9}, {9, 15}};
    for (const auto& c : cases) {
        EXPECT_EQ(field_->MapCharIndex(c.index), c.position) << c.index;
    }
}

TEST_F(TextFieldTest, AppendTextExtendsOnlyTheShownText) {
    struct Case {
        const char* what;
        std::u16string shown;
        bool drop;
        std::u16string expected;
    };
    const Case cases[] = {
        {"the line feed is replaced", u"ab\n", true, u"abc[d]"},
        {"kept without the flag", u"ab\n", false, u"ab\nc[d]"},
        {"an empty text drops nothing", u"", true, u"c[d]"},
        {"only a final line feed goes", u"a\nb", true, u"a\nbc[d]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field_->SetTextW(c.shown.c_str());
        field_->AppendText(u"c[d]", c.drop);
        EXPECT_EQ(field_->text, c.expected);
        EXPECT_EQ(field_->sourceText, c.shown);
        EXPECT_TRUE(field_->displayRuns.empty()) << "appended tags are not searched for";
    }
}

TEST_F(TextFieldTest, BoundsFollowTheMeasuredTextAndTheAlignment) {
    // "aa\na": 20 x 40 at scale 1, so half sizes 10 x 20; doubled by scale 2.
    field_->SetTextW(u"aa\na");
    struct Case {
        uint32_t align;
        Vec2 scale;
        Vec2 centre;
    };
    const Case cases[] = {
        {0, {1.0f, 1.0f}, {110.0f, 30.0f}},
        {1, {1.0f, 1.0f}, {90.0f, 30.0f}},
        {2, {1.0f, 1.0f}, {110.0f, 70.0f}},
        {3, {1.0f, 1.0f}, {90.0f, 70.0f}},
        {4, {1.0f, 1.0f}, {100.0f, 50.0f}},
        {7, {1.0f, 1.0f}, {100.0f, 50.0f}},
        {0, {2.0f, 2.0f}, {120.0f, 10.0f}},
        // A mirrored field: negative sizes move the centre the other way.
        {0, {-1.0f, 1.0f}, {90.0f, 30.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "alignment " << c.align << ", scale " << c.scale.x);
        field_->align = static_cast<TextAlign>(c.align);
        field_->worldPosition = {100.0f, 50.0f};
        field_->worldScale = c.scale;
        field_->depth = 3.0f;
        field_->Invalidate();
        field_->UpdateWorldTransform();
        const float hw = 10.0f * std::fabs(c.scale.x);
        const float hh = 20.0f * c.scale.y;
        EXPECT_FLOAT_EQ(field_->textExtent.x, 20.0f * c.scale.x);
        EXPECT_FLOAT_EQ(field_->textExtent.y, 40.0f * c.scale.y);
        EXPECT_EQ(field_->boundsCentre, (Vec3{c.centre.x, c.centre.y, 3.0f}));
        EXPECT_FLOAT_EQ(field_->boundsRadius, std::sqrt(hw * hw + hh * hh));
        EXPECT_EQ(field_->boundsMin, (Vec3{c.centre.x - hw, c.centre.y - hh, 3.0f}));
        EXPECT_EQ(field_->boundsMax, (Vec3{c.centre.x + hw, c.centre.y + hh, 3.0f}));
    }

    // Without a font the bounds keep their values.
    const Vec3 centre = field_->boundsCentre;
    field_->Unload();
    field_->worldPosition = {0.0f, 0.0f};
    field_->Invalidate();
    field_->UpdateWorldTransform();
    EXPECT_EQ(field_->boundsCentre, centre);
}

TEST_F(TextFieldTest, DrawVariantBQueuesOnlyVisibleFieldsInsideTheView) {
    const float e = kTextFieldDrawEpsilon;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float alpha;
        Vec2 scale;
        Vec2 position;
        bool queued;
    };
    const Case cases[] = {
        {"in view", 1.0f, {1.0f, 1.0f}, {0.0f, 0.0f}, true},
        {"alpha exactly the epsilon", e, {1.0f, 1.0f}, {0.0f, 0.0f}, false},
        {"alpha exactly minus the epsilon", -e, {1.0f, 1.0f}, {0.0f, 0.0f}, false},
        {"alpha just above it", std::nextafter(e, 1.0f), {1.0f, 1.0f}, {0.0f, 0.0f}, true},
        {"alpha not a number", nan, {1.0f, 1.0f}, {0.0f, 0.0f}, false},
        {"scale (0, 5): one axis is enough", 1.0f, {0.0f, 5.0f}, {0.0f, 0.0f}, true},
        {"scale (e, -e)", 1.0f, {e, -e}, {0.0f, 0.0f}, false},
        {"wholly outside the frustum", 1.0f, {1.0f, 1.0f}, {10000.0f, 0.0f}, false},
        {"crossing its edge", 1.0f, {1.0f, 1.0f}, {100.0f, 0.0f}, true},
    };
    field_->SetTextW(u"aMa");
    field_->renderLayer = 7;
    field_->depth = 100.0f;
    View view(renderer_);
    view.Activate();
    RenderQueue& queue = *renderer_->renderQueue;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field_->color.w = c.alpha;
        field_->scale = c.scale;
        field_->position = c.position;
        field_->ResetInterpolation();
        field_->DrawVariantB();
        ASSERT_EQ(queue.items.size(), c.queued ? 1u : 0u);
        if (!c.queued) continue;
        EXPECT_EQ(queue.items[0].object, field_->renderable());
        EXPECT_EQ(queue.items[0].layer, 7);
        EXPECT_FLOAT_EQ(queue.items[0].depth, 100.0f);
        // Balanced: the caller's reference and the queue's copy's.
        EXPECT_EQ(field_->count(), 2);
        queue.Reset();
        EXPECT_EQ(field_->count(), 1);
    }
    view.ClearCurrent();
    field_->color.w = 1.0f;
    field_->DrawVariantB();
    EXPECT_TRUE(queue.items.empty()) << "no current view";
}

TEST_F(TextFieldTest, TheQueueKeepsAFieldItsOwnerDropped) {
    View view(renderer_);
    view.Activate();
    field_->SetTextW(u"a");
    field_->depth = 100.0f;
    field_->DrawVariantB();
    ASSERT_EQ(renderer_->renderQueue->items.size(), 1u);
    field_->RefCounted::Release();
    EXPECT_EQ(Listed().size(), 1u);
    renderer_->renderQueue->Reset();
    EXPECT_TRUE(Listed().empty());
    field_ = nullptr;
}

TEST_F(TextFieldTest, RenderSetsItsStateAndPutsBackOnlyTheBlendPair) {
    RenderDevice& device = renderer_->renderDevice;
    const FontManager& fonts = *renderer_->fontManager;
    const int32_t page1 = field_->font()->GetPageTexture(1);
    const int32_t icon = fonts.FindIconTexture(u"button_a");
    ASSERT_NE(icon, -1);
    field_->worldPosition = {5.0f, 6.0f};
    field_->depth = 7.0f;
    struct Case {
        const char* what;
        std::u16string text;
        size_t quads;
        int32_t lastTexture;
    };
    const Case cases[] = {
        {"empty: no quads, state still set", u"", 0, -1},
        {"glyphs on two pages end on the later page", u"aMa\na", 4, page1},
        {"icons come after the glyphs", u"a[button_a]M", 3, icon},
        {"an unknown icon draws with -1 bound", u"a[nothing]", 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        device.SetBlendFactors(1, 0);
        device.SetShaderSet(kUntouchedSet);
        device.SetVertexFormat(0);
        device.SetTexture(0, -1);
        device.SetWorldMatrix(Matrix4::Identity());
        field_->hasShadow = !field_->hasShadow;
        field_->SetTextW(c.text.c_str());
        field_->Render(0, 0);
        EXPECT_EQ(field_->glyphQuads.size(), c.quads);
        EXPECT_EQ(device.textureId(0), c.lastTexture);
        EXPECT_EQ(device.shaderSet(), kTextFieldIconShaderSet);
        EXPECT_EQ(device.vertexFormat(), kTextFieldVertexFormat);
        EXPECT_EQ(device.blendSrc(), 1);
        EXPECT_EQ(device.blendDst(), 0);
        Matrix4 world = Matrix4::Identity();
        world.at(1, 1) = kTextFieldAxisFactorY;
        world.at(3, 0) = 5.0f;
        world.at(3, 1) = 6.0f;
        world.at(3, 2) = 7.0f;
        EXPECT_EQ(device.world(), world);
    }
}

TEST_F(TextFieldTest, RenderWithoutAFontOrAPlaceChangesNothing) {
    RenderDevice& device = renderer_->renderDevice;
    field_->SetTextW(u"aa");
    field_->Render(0, 0);
    ASSERT_EQ(field_->glyphQuads.size(), 2u);
    field_->SetTextW(u"a");
    field_->worldPosition = {std::numeric_limits<float>::quiet_NaN(), 0.0f};
    device.SetShaderSet(kUntouchedSet);
    field_->Render(0, 0);
    EXPECT_EQ(field_->glyphQuads.size(), 2u);
    EXPECT_EQ(device.shaderSet(), kUntouchedSet);

    field_->worldPosition = {0.0f, 0.0f};
    field_->Unload();
    field_->Render(0, 0);
    EXPECT_EQ(field_->glyphQuads.size(), 2u);
    EXPECT_EQ(device.shaderSet(), kUntouchedSet);
}

}  // namespace
}  // namespace game::testing
