// Acquire/release by name against Get by id, on a table of 1,000 names.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/engine/memory/allocator.h"
#include "game/engine/memory/game_heap_state.h"
#include "game/render/resources/resource_library.h"
#include "tests/game/render/resources/test_resource.h"

namespace game {

namespace {

constexpr int kNames = 1000;

struct Table {
    Table() {
        CreateGameHeap();
        Allocator::Create();
        library = new ResourceLibrary<test::TestResource>(nullptr);
        library->Init();
        for (int i = 0; i < kNames; ++i) {
            names.push_back("textures/level/sprite_" + std::to_string(i) + ".dds");
            library->Acquire(names.back().c_str(), false);
        }
    }
    ~Table() {
        for (int i = 0; i < kNames; ++i) library->Release(i);
        delete library;
        Allocator::Destroy();
        DestroyGameHeap();
    }
    ResourceLibrary<test::TestResource>* library;
    std::vector<std::string> names;
};

void BM_AcquireReleaseByName(benchmark::State& state) {
    Table table;
    int i = 0;
    for (auto _ : state) {
        const int32_t id =
            table.library->Acquire(table.names[static_cast<size_t>(i)].c_str(), false);
        benchmark::DoNotOptimize(table.library->Release(id));
        i = (i + 1) % kNames;
    }
}
BENCHMARK(BM_AcquireReleaseByName);

void BM_GetById(benchmark::State& state) {
    Table table;
    int32_t id = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.library->Get(id));
        id = (id + 1) % kNames;
    }
}
BENCHMARK(BM_GetById);

}  // namespace

}  // namespace game
