// The draw list's text pass against the same glyph quads drawn from batches
// built beforehand: what writing the commands, laying out and filling the
// glyph vertices costs over the draws themselves. Renderer without graphics.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/render/draw_list.h"
#include "game/render/renderer.h"
#include "game/render/screen_drawer.h"
#include "tests/game/render/renderer_fixture.h"

namespace game::testing {
namespace {

constexpr uint32_t kGlyphs = 10000;
constexpr uint32_t kPerCommand = 1000;

struct Setup {
    Setup() {
        ok = files.ready() && test_support::WriteSampleShaders(files.game().path()) &&
             files.Start() && Renderer::Create(SettingsOfSize(1280, 720));
    }
    ~Setup() { DestroyRenderer(); }
    GameFileSystem files;
    bool ok = false;
};

void AddText(Renderer* r) {
    const std::string line(kPerCommand, 'A');
    for (uint32_t i = 0; i < kGlyphs / kPerCommand; ++i) {
        r->drawList->AddText(0, Vec2{0, 20.0f * float(i)}, Vec2{1, 1}, 0.0f, line.c_str(),
                             r->screenDrawer->fontId, Vec4{1, 1, 1, 1}, 0, Vec4{}, Vec2{}, -1, {});
    }
}

void BM_ExecuteText(benchmark::State& state) {
    Setup setup;
    if (!setup.ok) return state.SkipWithError("no renderer");
    Renderer* r = Renderer::Get();
    for (auto _ : state) {
        AddText(r);
        r->drawList->Execute();
        r->drawList->Reset();
    }
    state.SetItemsProcessed(int64_t{state.iterations()} * kGlyphs);
}
BENCHMARK(BM_ExecuteText);

void BM_PrebuiltBatches(benchmark::State& state) {
    Setup setup;
    if (!setup.ok) return state.SkipWithError("no renderer");
    Renderer* r = Renderer::Get();
    const std::vector<TexturedVertex> vertices(kDrawListGlyphBatch * 6);
    RenderDevice& device = r->renderDevice;
    for (auto _ : state) {
        device.SetShaderSet(kDrawListTextShaderSet);
        device.SetVertexFormat(kDrawListTexturedFormat);
        for (uint32_t done = 0; done < kGlyphs; done += kDrawListGlyphBatch) {
            const uint32_t n = std::min(kDrawListGlyphBatch, kGlyphs - done);
            device.DrawPrimitives(kPrimitiveTriangleList, vertices.data(), n * 6);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t{state.iterations()} * kGlyphs);
}
BENCHMARK(BM_PrebuiltBatches);

}  // namespace
}  // namespace game::testing
