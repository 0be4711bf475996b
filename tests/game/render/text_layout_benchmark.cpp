// Laying out a 1,000-character paragraph with inline icons (the measure it
// starts with, the quads and the sort by texture) against only measuring it:
// the ratio is what the quads and the sort add to the measure.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/render/font.h"
#include "game/render/font_manager.h"
#include "game/render/text_run.h"
#include "tests/game/engine/files/game_memory.h"
#include "tests/game/render/font_files.h"

namespace game {
namespace {

constexpr uint32_t kArgb = 6;
constexpr size_t kLength = 1000;

// A font of the printable ASCII characters on two pages and two icons, and
// a paragraph of words, line feeds and icon tags.
class Paragraph {
public:
    Paragraph() {
        TextureManager& textures = owner_.textures();
        font_ = static_cast<Font*>(fonts_->Create(false));
        font_->lineHeight = 20.0f;
        for (char16_t c = u' '; c <= u'~'; ++c) {
            font_->glyphs[c] = testing::MakeGlyph(c, 8.0f + c % 5, c % 2);
        }
        for (const char* page : {"page0", "page1"}) {
            font_->pageTextures.push_back(textures.AcquireBlank(page, 64, 64, kArgb, 0, 2, false));
        }
        fonts_->icons[u"pad"] = {textures.AcquireBlank("pad", 16, 16, kArgb, 0, 2, false), true};
        fonts_->icons[u"coin"] = {textures.AcquireBlank("coin", 24, 24, kArgb, 0, 2, false), false};
        const std::u16string words[] = {u"the ",  u"quick ", u"[pad] ",
                                        u"fox\n", u"[coin]", u"jumps "};
        for (size_t i = 0; text_.size() < kLength; ++i) text_ += words[i % std::size(words)];
        text_.resize(kLength);
        ParseInlineTags(text_, runs_);
    }
    ~Paragraph() {
        font_->Release();
        delete fonts_;
    }

    const Font& font() const { return *font_; }
    const std::u16string& text() const { return text_; }
    const TextRunMap& runs() const { return runs_; }

private:
    testing::TextureOnlyRenderer owner_;
    FontManager* fonts_ = new (kMemoryTagDefault) FontManager(owner_.renderer);
    Font* font_ = nullptr;
    std::u16string text_;
    TextRunMap runs_;
};

void BM_LayoutParagraph(benchmark::State& state) {
    GameMemory memory;
    const Paragraph paragraph;
    std::vector<GlyphQuad> quads;
    quads.reserve(kLength);
    for (auto _ : state) {
        paragraph.font().LayoutText(TextAlign::Center, {640.0f, 360.0f}, {1.0f, 1.0f},
                                    paragraph.text().data(), kLength, quads, paragraph.runs(),
                                    0.0f);
        benchmark::DoNotOptimize(quads.data());
    }
    state.SetItemsProcessed(int64_t{kLength} * state.iterations());
}
BENCHMARK(BM_LayoutParagraph);

void BM_MeasureParagraph(benchmark::State& state) {
    GameMemory memory;
    const Paragraph paragraph;
    for (auto _ : state) {
        benchmark::DoNotOptimize(paragraph.font().MeasureText({1.0f, 1.0f}, paragraph.text().data(),
                                                              kLength, paragraph.runs()));
    }
    state.SetItemsProcessed(int64_t{kLength} * state.iterations());
}
BENCHMARK(BM_MeasureParagraph);

}  // namespace
}  // namespace game
