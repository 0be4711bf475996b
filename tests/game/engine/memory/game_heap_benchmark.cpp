// Game heap allocate/free throughput against the C library's malloc/free on
// the same pre-drawn pattern: a ring of live slots, each operation freeing a
// slot's block (if any) and allocating a new one. Compare the two rows of a
// size range within one run: the ratio is the figure that matters.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "game/engine/memory/game_heap_state.h"
#include "tests/game/engine/memory/memory_test_constants.h"

namespace game {

namespace {

struct Operation {
    uint32_t slot;
    uint32_t size;  // 0 = free only
};

std::vector<Operation> DrawPattern(uint32_t largest) {
    std::mt19937 random(kBenchmarkSeed);
    std::uniform_real_distribution<double> exponent(std::log2(12.0), std::log2(largest));
    std::uniform_int_distribution<uint32_t> slot(0, kBenchmarkLiveSlots - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    std::vector<Operation> pattern(kBenchmarkOperations);
    for (Operation& op : pattern) {
        op.slot = slot(random);
        op.size = percent(random) < 20 ? 0 : static_cast<uint32_t>(std::exp2(exponent(random)));
    }
    return pattern;
}

template <class Alloc, class Free>
void RunPattern(benchmark::State& state, Alloc alloc, Free free) {
    const std::vector<Operation> pattern = DrawPattern(static_cast<uint32_t>(state.range(0)));
    std::vector<void*> slots(kBenchmarkLiveSlots, nullptr);
    for (auto _ : state) {
        for (const Operation& op : pattern) {
            void*& slot = slots[op.slot];
            free(slot);
            slot = op.size ? alloc(op.size) : nullptr;
        }
        // The slots escape here, so no allocation can be elided. (DoNotOptimize
        // on each slot made GCC 12 at -O3 free a malloc'd slot twice.)
        benchmark::DoNotOptimize(slots.data());
        benchmark::ClobberMemory();
    }
    for (void*& slot : slots) free(slot);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pattern.size()));
}

void BM_GameHeapAllocFree(benchmark::State& state) {
    if (!CreateGameHeap()) {
        state.SkipWithError("no game heap");
        return;
    }
    RunPattern(
        state, [](uint32_t size) { return GameHeapAlloc(size); },
        [](void* block) { GameHeapFree(block); });
    DestroyGameHeap();
}

void BM_MallocFree(benchmark::State& state) {
    RunPattern(
        state, [](uint32_t size) { return std::malloc(size); },
        [](void* block) { std::free(block); });
}

// Largest block: small objects only, and a mix up to 64 KiB.
BENCHMARK(BM_GameHeapAllocFree)->Arg(512)->Arg(65536);
BENCHMARK(BM_MallocFree)->Arg(512)->Arg(65536);

}  // namespace

}  // namespace game
