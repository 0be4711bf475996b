// The draw list on a renderer without graphics: command sizes, the room
// test, the references commands hold, and the pass's device calls as a
// recorder in place of the renderer's wrappers sees them.
#include "game/render/draw_list.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game/render/font.h"
#include "game/render/font_manager.h"
#include "game/render/line_batch.h"
#include "game/render/renderer.h"
#include "game/render/screen_drawer.h"
#include "game/render/textures/texture_manager.h"
#include "tests/game/engine/files/memory_file.h"
#include "tests/game/render/renderer_fixture.h"
#include "tests/support/test_font.h"

namespace game::testing {
namespace {

constexpr Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr uint32_t kArgbFormat = 6;

struct Draw {
    int32_t kind;
    uint32_t count;
    int32_t texture;
    int32_t blendSrc;
    int32_t blendDst;
    std::vector<TexturedVertex> quad;  // the first six vertices of a triangle list
};

// Passes every call on to the renderer and keeps the draws with the state
// they were made under. A hook may run at the first draw.
class Recorder : public RendererDrawPassDevice {
public:
    explicit Recorder(Renderer* r) : RendererDrawPassDevice(r), renderer_(r) {}
    void DrawPrimitives(int32_t kind, const void* vertices, uint32_t count) override {
        Draw d{kind,
               count,
               renderer_->renderDevice.textureId(0),
               renderer_->renderDevice.blendSrc(),
               renderer_->renderDevice.blendDst(),
               {}};
        if (kind == kPrimitiveTriangleList && count >= 6) {
            const auto* v = static_cast<const TexturedVertex*>(vertices);
            d.quad.assign(v, v + 6);
        }
        draws.push_back(d);
        RendererDrawPassDevice::DrawPrimitives(kind, vertices, count);
        if (onFirstDraw) std::exchange(onFirstDraw, nullptr)();
    }
    void SetTexture(int32_t stage, int32_t id) override {
        textures.push_back(id);
        RendererDrawPassDevice::SetTexture(stage, id);
    }
    std::vector<Draw> draws;
    std::vector<int32_t> textures;
    std::function<void()> onFirstDraw;

private:
    Renderer* renderer_;
};

class DrawListTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
        r_ = Renderer::Get();
        list_ = r_->drawList;
        font_ = r_->screenDrawer->fontId;
        ASSERT_NE(font_, -1);
        recorder_ = std::make_unique<Recorder>(r_);
        list_->SetDevice(recorder_.get());
    }
    void TearDown() override {
        if (list_ != nullptr) list_->SetDevice(nullptr);
        RendererTest::TearDown();
    }
    DrawCommandHeader Header(const uint8_t* at) const {
        DrawCommandHeader h;
        std::memcpy(&h, at, sizeof h);
        return h;
    }
    uint32_t Used() const {
        return static_cast<uint32_t>(list_->commandsEnd - list_->commandsBegin);
    }
    int32_t Count(HandleTable* table, int32_t id) {
        table->AddRef(id);
        return table->Release(id);
    }
    void Text(const std::string& text, bool shadow = false) {
        list_->AddText(0, Vec2{10, 20}, Vec2{1, 1}, 0.0f, text.c_str(), font_, kWhite,
                       shadow ? 1 : 0, Vec4{0, 0, 0, 1}, Vec2{1, 1}, -1, {});
    }

    Renderer* r_ = nullptr;
    DrawList* list_ = nullptr;
    int32_t font_ = -1;
    std::unique_ptr<Recorder> recorder_;
};

TEST_F(DrawListTest, TextCommandsHoldTheirCharactersPaddedToFourBytes) {
    struct Case {
        const char* name;
        std::u16string text;
        bool wide;
        int32_t maxLength;
        uint32_t payload;
        uint32_t chars;
    };
    for (const Case& c :
         {Case{"five", u"hello", false, -1, 60, 5}, Case{"four", u"four", false, -1, 56, 4},
          Case{"three of six", u"sixsix", false, 3, 56, 3}, Case{"empty", u"", false, -1, 52, 0},
          Case{"wide five", u"hello", true, -1, 64, 5}}) {
        SCOPED_TRACE(c.name);
        list_->Reset();
        const std::string narrow(c.text.begin(), c.text.end());
        if (c.wide) {
            list_->AddText(0, {}, {1, 1}, 0, c.text.c_str(), -1, kWhite, 0, kWhite, {}, c.maxLength,
                           {});
        } else {
            list_->AddText(0, {}, {1, 1}, 0, narrow.c_str(), -1, kWhite, 0, kWhite, {}, c.maxLength,
                           {});
        }
        const DrawCommandHeader h = Header(list_->commandsBegin);
        EXPECT_EQ(h.type,
                  uint32_t(c.wide ? DrawCommandType::DrawWideText : DrawCommandType::DrawText));
        EXPECT_EQ(h.payloadSize, c.payload);
        EXPECT_EQ(Used(), 8 + c.payload);
        TextPayload p;
        std::memcpy(&p, list_->commandsBegin + 8, sizeof p);
        EXPECT_EQ(p.charCount, c.chars);
        const size_t bytes = c.chars * (c.wide ? 2 : 1);
        const std::string stored(reinterpret_cast<const char*>(list_->commandsBegin + 60), bytes);
        const std::string expected =
            c.wide ? std::string(reinterpret_cast<const char*>(c.text.data()), bytes)
                   : narrow.substr(0, c.chars);
        EXPECT_EQ(stored, expected);
    }
}

TEST_F(DrawListTest, FormattedTextIsCutTo1023Characters) {
    const std::string longText(2000, 'x');
    r_->screenDrawer->DrawText(Vec2{}, 1.0f, kWhite, 0, "%s!", longText.c_str());
    TextPayload p;
    std::memcpy(&p, list_->commandsBegin + 8, sizeof p);
    EXPECT_EQ(p.charCount, 1023u);
    EXPECT_EQ(p.fontId, font_);
    EXPECT_EQ(list_->commandsBegin[8 + 52 + 1022], 'x');
}

TEST_F(DrawListTest, ACommandMustLeaveRoomAndARefusalRecordsTheFrameOnce) {
    r_->frameNumber = 5;
    // Lines (28 bytes each), then a text command sized to leave exactly 100 bytes.
    while (kDrawListCommandBytes - Used() > 100 + 60 + 28) list_->AddLine({}, {}, kWhite);
    const uint32_t chars = kDrawListCommandBytes - Used() - 100 - 60;
    list_->AddText(0, {}, {1, 1}, 0, std::string(chars, 'a').c_str(), -1, kWhite, 0, kWhite, {}, -1,
                   {});
    ASSERT_EQ(kDrawListCommandBytes - Used(), 100u);
    EXPECT_EQ(list_->overflowFrame, 0u);
    EXPECT_FALSE(list_->Reserve(100));
    EXPECT_EQ(list_->overflowFrame, 5u);
    EXPECT_TRUE(list_->Reserve(99));
    list_->overflowFrame = 0;
    EXPECT_FALSE(list_->Reserve(100));
    EXPECT_FALSE(list_->Reserve(200));
    EXPECT_EQ(list_->overflowFrame, 5u);
    r_->frameNumber = 6;
    const uint32_t before = Used();
    list_->AddText(0, {}, {1, 1}, 0, std::string(100, 'a').c_str(), font_, kWhite, 0, kWhite, {},
                   -1, {});
    EXPECT_EQ(Used(), before) << "a refused text writes nothing";
    EXPECT_EQ(list_->overflowFrame, 6u);
}

TEST_F(DrawListTest, ResetGivesBackEveryReferenceOnceAndNullSpritesWriteNothing) {
    const int32_t texture =
        r_->textureManager->AcquireBlank("quad", 4, 4, kArgbFormat, 0, kTextureAcquireTag, false);
    ASSERT_NE(texture, -1);
    const int32_t textures = Count(r_->textureManager, texture);
    const int32_t fonts = Count(r_->fontManager, font_);
    list_->AddTexturedQuad({}, {4, 4}, 0, texture, {}, {1, 1}, kWhite, false, 4, 5);
    list_->AddTexturedQuad({}, {4, 4}, 0, texture, {}, {1, 1}, kWhite, false, 4, 5);
    list_->AddTexturedQuad({}, {4, 4}, 0, -1, {}, {1, 1}, kWhite, false, 4, 5);
    Text("ab");
    TextRunMap runs{{0, TextRun{1, 1, 1}}};
    list_->AddText(0, {}, {1, 1}, 0, "[a]", font_, kWhite, 0, kWhite, {}, -1, runs);
    EXPECT_EQ(list_->textRuns.size(), 1u);
    EXPECT_EQ(Count(r_->textureManager, texture), textures + 2);
    EXPECT_EQ(Count(r_->fontManager, font_), fonts + 2);
    const uint32_t used = Used();
    list_->AddSprite({}, 0, {1, 1}, kWhite, nullptr);
    EXPECT_EQ(Used(), used);

    list_->Reset();
    EXPECT_EQ(list_->commandsEnd, list_->commandsBegin);
    EXPECT_EQ(Count(r_->textureManager, texture), textures);
    EXPECT_EQ(Count(r_->fontManager, font_), fonts);
    EXPECT_TRUE(list_->textRuns.empty()) << "an undrawn command's runs go with it";
    list_->Reset();
    EXPECT_EQ(Count(r_->fontManager, font_), fonts);
    r_->textureManager->Release(texture);
}

TEST_F(DrawListTest, GlyphsAreDrawnInBatchesOfAtMost1024Quads) {
    struct Case {
        bool shadow;
        std::vector<uint32_t> counts;
    };
    for (const Case& c :
         {Case{false, {1024 * 6, 476 * 6}}, Case{true, {512 * 12, 512 * 12, 476 * 12}}}) {
        SCOPED_TRACE(c.shadow);
        list_->Reset();
        recorder_->draws.clear();
        Text(std::string(1500, 'A'), c.shadow);
        list_->Execute();
        std::vector<uint32_t> counts;
        for (const Draw& d : recorder_->draws) counts.push_back(d.count);
        EXPECT_EQ(counts, c.counts);
    }
}

TEST_F(DrawListTest, AnEmptyPassPutsTheRenderersStateBack) {
    RenderDevice& d = r_->renderDevice;
    Matrix4 world = Matrix4::Identity();
    world.at(3, 0) = 7.0f;
    Matrix4 view = Matrix4::Identity();
    view.at(3, 1) = -3.0f;
    Matrix4 projection = Matrix4::Identity();
    projection.at(0, 0) = 0.5f;
    d.SetWorldMatrix(world);
    d.SetViewProjection(view);
    d.SetProjection(projection, 0, 2.0f, 500.0f);
    d.SetCullModeCached(1);
    d.SetWireframe(true);
    list_->Execute();
    EXPECT_EQ(d.world(), world);
    EXPECT_EQ(d.view(), view);
    EXPECT_EQ(d.projection(), projection);
    EXPECT_EQ(d.projectionKind(), 0);
    EXPECT_EQ(d.nearPlane(), 2.0f);
    EXPECT_EQ(d.farPlane(), 500.0f);
    EXPECT_EQ(d.cullMode(), 1);
    EXPECT_TRUE(d.wireframe());
    EXPECT_TRUE(recorder_->draws.empty());
}

TEST_F(DrawListTest, QuadsUseTheirBlendPairOnlyForTheirDrawAndFlipsCancel) {
    const int32_t flipped = r_->textureManager->AcquireBlank(
        "flipped", 4, 4, kArgbFormat, kTextureFlagFlipV, kTextureAcquireTag, false);
    ASSERT_NE(flipped, -1);
    ASSERT_EQ(r_->textureManager->GetTextureFlags(flipped) & kTextureFlagFlipV, kTextureFlagFlipV);
    const Vec2 uv{0.0f, 0.25f};
    const Vec2 uvSize{1.0f, 0.5f};
    list_->AddTexturedQuad({50, 50}, {10, 10}, 0, flipped, uv, uvSize, kWhite, true, 4, 5);
    list_->AddTexturedQuad({50, 50}, {10, 10}, 0, flipped, uv, uvSize, kWhite, false, 1, 1);
    list_->AddColorRect({0, 0}, {10, 10}, kWhite, 4, 5);
    list_->Execute();
    ASSERT_EQ(recorder_->draws.size(), 3u);
    // P0 is on the edge drawn with v + dv unless flipped.
    EXPECT_EQ(recorder_->draws[0].quad[0].v, 0.75f) << "FlipV on a stored-flipped texture";
    EXPECT_EQ(recorder_->draws[1].quad[0].v, 0.25f) << "the texture's flip alone";
    EXPECT_EQ(recorder_->draws[0].blendSrc, 4);
    EXPECT_EQ(recorder_->draws[1].blendSrc, 1);
    EXPECT_EQ(recorder_->draws[1].blendDst, 1);
    EXPECT_EQ(recorder_->draws[2].blendSrc, 4);
    EXPECT_EQ(recorder_->draws[2].blendDst, 5);
    r_->textureManager->Release(flipped);
}

TEST_F(DrawListTest, IconsAreDrawnOneEachInTextureOrderWithTheTextsAlpha) {
    const int32_t a =
        r_->textureManager->AcquireBlank("icon_a", 4, 4, kArgbFormat, 0, kTextureAcquireTag, false);
    const int32_t b =
        r_->textureManager->AcquireBlank("icon_b", 4, 4, kArgbFormat, 0, kTextureAcquireTag, false);
    ASSERT_LT(a, b);
    r_->fontManager->icons[u"b"] = IconEntry{b, true};
    r_->fontManager->icons[u"a"] = IconEntry{a, true};
    const char* text = "[b][a][b]";
    TextRunMap runs;
    ParseInlineTags(u"[b][a][b]", runs);
    list_->AddText(0, {10, 10}, {1, 1}, 0, text, font_, Vec4{1, 0, 0, 0.5f}, 0, kWhite, {}, -1,
                   runs);
    list_->Execute();
    std::vector<int32_t> drawn;
    for (const Draw& d : recorder_->draws) {
        EXPECT_EQ(d.count, 6u);
        EXPECT_EQ(d.quad[0].color, 0x7FFFFFFFu);
        drawn.push_back(d.texture);
    }
    EXPECT_EQ(drawn, (std::vector<int32_t>{a, b, b}));
    EXPECT_TRUE(list_->textRuns.empty()) << "the drawn command's runs are used up";
    r_->fontManager->icons.erase(u"a");
    r_->fontManager->icons.erase(u"b");
    r_->textureManager->Release(a);
    r_->textureManager->Release(b);
}

TEST_F(DrawListTest, CommandsAppendedDuringThePassOrWithNonFiniteValuesAreNotDrawn) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    list_->AddLine({0, 0}, {1, 1}, kWhite);
    list_->AddLine({nan, 0}, {1, 1}, kWhite);
    list_->AddColorRect({0, 0}, {std::numeric_limits<float>::infinity(), 1}, kWhite, 4, 5);
    list_->AddRectType1({0, 0}, {4, 4}, kWhite);
    recorder_->onFirstDraw = [this] { list_->AddLine({0, 0}, {2, 2}, kWhite); };
    list_->Execute();
    ASSERT_EQ(recorder_->draws.size(), 2u);
    EXPECT_EQ(recorder_->draws[0].count, 2u);
    EXPECT_EQ(recorder_->draws[1].kind, kPrimitiveLineList) << "a rectangle outline";
    EXPECT_EQ(recorder_->draws[1].count, 8u);
}

// The font table is shared with loaders: a font loading on another thread
// while the pass looks fonts up changes nothing the pass draws.
TEST_F(DrawListTest, AFontLoadsOnAWorkerWhileThePassDraws) {
    std::atomic<bool> loaded{false};
    Font* font = static_cast<Font*>(r_->fontManager->Create(false));
    ASSERT_NE(font, nullptr);
    std::thread worker([&] {
        MemoryFile stream(test_support::TestFontFile());
        loaded = font->Load(&stream);
    });
    for (int frame = 0; frame < 20; ++frame) {
        recorder_->draws.clear();
        Text("frame");
        list_->Execute();
        EXPECT_EQ(recorder_->draws.size(), 1u);
        list_->Reset();
    }
    worker.join();
    EXPECT_TRUE(loaded.load());
    EXPECT_NE(font->GetPageTexture(0), -1);
    font->RefCounted::Release();
}

TEST_F(DrawListTest, TheDrawInterfaceForwardsToTheDrawListAndTheLineBatch) {
    DrawInterface& draw = *r_->screenDrawer;
    draw.DrawLine({0, 0}, {4, 4}, kWhite);
    draw.DrawRect({0, 0}, {4, 2}, kWhite, 30.0f);
    draw.FillRect({0, 0}, {4, 2}, kWhite, 30.0f);
    draw.DrawText({1, 2}, 2.0f, kWhite, 1, "%d", 42);
    draw.DrawAxes(Vec3{1, 2, 3}, 5.0f);
    std::vector<uint32_t> types;
    for (const uint8_t* at = list_->commandsBegin; at != list_->commandsEnd;
         at += 8 + Header(at).payloadSize) {
        types.push_back(Header(at).type);
    }
    EXPECT_EQ(types, (std::vector<uint32_t>{0, 1, 4, 3}));
    RectPayload fill;
    std::memcpy(&fill, list_->commandsBegin + 28 + 40 + 8, sizeof fill);
    EXPECT_EQ(fill.centre, (Vec2{2, 1}));
    EXPECT_EQ(fill.size, (Vec2{4, 2}));
    EXPECT_EQ(fill.angle, 0.0f);
    EXPECT_EQ(fill.srcBlend, 4u);
    EXPECT_EQ(fill.dstBlend, 5u);
    EXPECT_EQ(r_->lineBatch->lineCount(), 3u);
    EXPECT_EQ(draw.GetDisplayWidth(), 1280);
    EXPECT_EQ(draw.GetDisplayHeight(), 720);
}

// The screen drawer's font is part of the renderer's start-up.
TEST(ScreenDrawerStartTest, WithoutItsFontTheRendererDoesNotStart) {
    GameFileSystem files;
    ASSERT_TRUE(files.ready());
    ASSERT_TRUE(test_support::WriteSampleShaders(files.game().path()));
    ASSERT_TRUE(
        std::filesystem::remove(files.game().path() / (std::string("baked_fonts") +
                                                       wobblecrest::tools::kGameArchiveExtension)));
    ASSERT_TRUE(files.Start());
    EXPECT_FALSE(Renderer::Create(SettingsOfSize(1280, 720)));
    EXPECT_EQ(Renderer::Get(), nullptr);
}

}  // namespace
}  // namespace game::testing
