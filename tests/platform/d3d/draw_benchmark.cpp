// Frames per second of the device drawing 10,000 textured quads from user
// memory per frame (one draw call per quad, as the game draws its images),
// clearing and presenting each frame into the guest output. Run under a
// display (Xvfb with LIBGL_ALWAYS_SOFTWARE=1 for the software baseline). The
// "clear_only" case is the baseline of the same run: compare the two.
#include <benchmark/benchmark.h>

#include "device_fixture.h"

namespace d3d::testing {
namespace {

constexpr int kQuadsPerFrame = 10000;

class DrawBench : public DeviceTest {
public:
    void TestBody() override {}
    void Start() {
        SetUpTestSuite();
        SetUp();
    }
    void Stop() {
        TearDown();
        TearDownTestSuite();
    }
    bool ready() const { return device_ != nullptr && device_->renderer != nullptr; }
    D3DDevice* device() { return device_; }
    void Quad(float x0, float y0, float x1, float y1) { DrawQuad(x0, y0, x1, y1); }
};

void Frames(benchmark::State& state, int quads) {
    DrawBench bench;
    bench.Start();
    if (!bench.ready()) {
        state.SkipWithError("no display or no OpenGL 3.3 core context");
        bench.Stop();
        return;
    }
    D3DDevice* device = bench.device();
    D3DTexture* texture = nullptr;
    D3DDevice_CreateTexture(device, 16, 16, 1, 0, kFormatA8R8G8B8, 0, &texture);
    D3DDevice_SetTexture(device, 0, texture);
    D3DDevice_SetRenderState_AlphaBlendEnable(device, 1);
    D3DDevice_SetRenderState_SrcBlend(device, kBlendSrcAlpha);
    D3DDevice_SetRenderState_DestBlend(device, kBlendInvSrcAlpha);
    int64_t frames = 0;
    for (auto _ : state) {
        D3DDevice_Clear(device, 0, nullptr, kClearTargets | kClearDepth, 0xFF000000, 1.0f, 0,
                        false);
        for (int i = 0; i < quads; ++i) {
            const float x = -1.0f + static_cast<float>(i % 100) * 0.02f;
            const float y = -1.0f + static_cast<float>(i / 100 % 100) * 0.02f;
            bench.Quad(x, y + 0.02f, x + 0.02f, y);
        }
        D3DDevice_Present(device);
        ++frames;
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    D3DDevice_SetTexture(device, 0, nullptr);
    D3DResource_Release(texture);
    bench.Stop();
}

void BM_TexturedQuads(benchmark::State& state) { Frames(state, kQuadsPerFrame); }
void BM_ClearOnly(benchmark::State& state) { Frames(state, 0); }
BENCHMARK(BM_TexturedQuads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ClearOnly)->Name("clear_only")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace d3d::testing
