// The render queue's sort (BeginDraw) of 10,000 items in eight layers
// against std::sort of their 10,000 depths alone, both from the same
// shuffled order each iteration (the refill is not timed). Read the ratio of
// the two times: what ordering by layer and depth, and moving counted items
// instead of floats, costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "game/engine/memory/allocator.h"
#include "game/engine/memory/game_heap_state.h"
#include "game/render/render_queue.h"

namespace game {
namespace {

constexpr int kItems = 10000;
constexpr int kLayers = 8;

class Counted : public Renderable {
public:
    void DrawQueued(uint32_t, uint32_t) override {}
    void AddRef() override { ++count; }
    void Release() override { --count; }
    int count = 1;
};

struct Memory {
    Memory() {
        CreateGameHeap();
        Allocator::Create();
    }
    ~Memory() {
        Allocator::Destroy();
        DestroyGameHeap();
    }
};

std::vector<float> ShuffledDepths() {
    std::mt19937 random(15);
    std::uniform_real_distribution<float> depth(-1000.0f, 1000.0f);
    std::vector<float> depths(kItems);
    for (float& d : depths) d = depth(random);
    return depths;
}

void BM_RenderQueueSort(benchmark::State& state) {
    Memory memory;
    Counted object;
    const std::vector<float> depths = ShuffledDepths();
    {
        RenderQueue queue(nullptr);
        queue.Init();
        for (auto _ : state) {
            state.PauseTiming();
            queue.Reset();
            for (int i = 0; i < kItems; ++i) {
                queue.Submit(
                    RenderItem{&object, 0, 0, i % kLayers, depths[static_cast<size_t>(i)]});
            }
            state.ResumeTiming();
            queue.BeginDraw();
            benchmark::DoNotOptimize(queue.items.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_RenderQueueSort);

void BM_FloatSort(benchmark::State& state) {
    const std::vector<float> depths = ShuffledDepths();
    std::vector<float> sorted;
    for (auto _ : state) {
        state.PauseTiming();
        sorted = depths;
        state.ResumeTiming();
        std::sort(sorted.begin(), sorted.end(), std::greater<float>());
        benchmark::DoNotOptimize(sorted.data());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_FloatSort);

}  // namespace
}  // namespace game
