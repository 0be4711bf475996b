// Frames per second of 10,000 six-vertex draws per frame through the device
// layer, with the state asked for unchanged before every draw (the caches
// make no device call) against state that alternates between two blend
// pairs and two textures (every draw starts a new device batch). Run under a
// display (Xvfb with LIBGL_ALWAYS_SOFTWARE=1); compare the two in one run.
#include <benchmark/benchmark.h>

#include "device_fixture.h"
#include "device_layer_fixture.h"

namespace game::testing {
namespace {

constexpr int kDrawsPerFrame = 10000;
constexpr uint32_t kFormat = kVertexPosition | kVertexColour | 0x10;

struct Vertex {
    float x, y, z;
    uint32_t colour;
    float u, v;
};

class LayerBench : public d3d::testing::DeviceTest {
public:
    void TestBody() override {}
    bool Start() {
        SetUpTestSuite();
        SetUp();
        if (!device_ || !device_->renderer) return false;
        layer = std::make_unique<RenderDevice>(
            device_, DeviceLibraries{&textures, &vertexShaders, &pixelShaders, nullptr});
        for (int32_t id : {1, 2}) {
            d3d::D3DTexture* texture = nullptr;
            d3d::D3DDevice_CreateTexture(device_, 16, 16, 1, 0, d3d::kFormatA8R8G8B8, 0, &texture);
            textures.textures[id] = TextureBinding{texture, 5, 1, 1};
            made.push_back(texture);
        }
        layer->SetVertexFormat(kFormat);
        layer->SetCullModeCached(kCullModeNone);
        layer->SetProjection(Matrix4::Identity(), 1, 1.0f, 100.0f);
        return true;
    }
    void Stop() {
        if (layer) layer->ReleaseBoundResources();
        layer.reset();
        TearDown();
        TearDownTestSuite();
        for (d3d::D3DTexture* texture : made) d3d::D3DResource_Release(texture);
    }
    d3d::D3DDevice* device() { return device_; }

    FakeTextureLibrary textures;
    FakeShaderLibrary vertexShaders;
    FakeShaderLibrary pixelShaders;
    std::unique_ptr<RenderDevice> layer;
    std::vector<d3d::D3DTexture*> made;
};

void Frames(benchmark::State& state, bool alternate) {
    LayerBench bench;
    if (!bench.Start()) {
        state.SkipWithError("no display or no OpenGL 3.3 core context");
        bench.Stop();
        return;
    }
    RenderDevice& layer = *bench.layer;
    int64_t frames = 0;
    for (auto _ : state) {
        d3d::D3DDevice_Clear(bench.device(), 0, nullptr, d3d::kClearTargets | d3d::kClearDepth,
                             0xFF000000, 1.0f, 0, false);
        for (int i = 0; i < kDrawsPerFrame; ++i) {
            const bool odd = alternate && (i % 2 == 1);
            layer.SetBlendFactors(odd ? 4 : 1, odd ? 5 : 0);
            layer.SetTexture(0, odd ? 2 : 1);
            const float x = -1.0f + static_cast<float>(i % 100) * 0.02f;
            const float y = -1.0f + static_cast<float>(i / 100 % 100) * 0.02f;
            const Vertex v[6] = {{x, y, 0, 0xFFFFFFFF, 0, 0},
                                 {x + 0.02f, y, 0, 0xFFFFFFFF, 1, 0},
                                 {x + 0.02f, y + 0.02f, 0, 0xFFFFFFFF, 1, 1},
                                 {x, y, 0, 0xFFFFFFFF, 0, 0},
                                 {x + 0.02f, y + 0.02f, 0, 0xFFFFFFFF, 1, 1},
                                 {x, y + 0.02f, 0, 0xFFFFFFFF, 0, 1}};
            layer.DrawPrimitives(kPrimitiveTriangleList, v, 6);
        }
        d3d::D3DDevice_Present(bench.device());
        ++frames;
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    bench.Stop();
}

void BM_UnchangedState(benchmark::State& state) { Frames(state, false); }
void BM_AlternatingState(benchmark::State& state) { Frames(state, true); }
BENCHMARK(BM_UnchangedState)->Name("unchanged_state")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AlternatingState)
    ->Name("alternating_state")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace game::testing
