// A 512 x 512 A8R8G8B8 texture written through Lock, a copy and Unlock
// (which flushes and invalidates the range for upload) against a plain
// memcpy of the same bytes; and the texture manager's acquire and release by
// name against Get by id, on 1,000 textures.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/render/textures/texture_manager.h"
#include "platform/d3d/gpu_ranges.h"
#include "tests/game/engine/files/game_memory.h"

namespace game {
namespace {

constexpr uint32_t kSide = 512;
constexpr uint32_t kBytes = kSide * kSide * 4;
constexpr uint32_t kArgb = 6;
constexpr int kNames = 1000;

void BM_UploadThroughLock(benchmark::State& state) {
    GameMemory memory;
    auto* texture = new TextureResource(nullptr, nullptr, false);
    texture->CreateBlank("upload", kSide, kSide, kArgb, 0);
    const std::vector<uint8_t> source(kBytes, 0x5A);
    for (auto _ : state) {
        void* texels = texture->Lock(0, kBytes);
        std::memcpy(texels, source.data(), kBytes);
        texture->Unlock();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t{kBytes} * state.iterations());
    texture->Release();
    d3d::GpuRangeTracker::Get().ClearAll();
}
BENCHMARK(BM_UploadThroughLock);

void BM_UploadMemcpy(benchmark::State& state) {
    const std::vector<uint8_t> source(kBytes, 0x5A);
    std::vector<uint8_t> target(kBytes);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), kBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t{kBytes} * state.iterations());
}
BENCHMARK(BM_UploadMemcpy);

struct Manager {
    Manager() {
        manager = new TextureManager(nullptr);
        manager->Init();
        for (int i = 0; i < kNames; ++i) {
            names.push_back("textures/level/tile_" + std::to_string(i) + ".png");
            manager->AcquireBlank(names.back().c_str(), 4, 4, kArgb, 0, kTextureAcquireTag, false);
        }
    }
    ~Manager() {
        for (int i = 0; i < kNames; ++i) manager->Release(i);
        delete manager;
    }
    GameMemory memory;
    TextureManager* manager;
    std::vector<std::string> names;
};

void BM_AcquireReleaseByName(benchmark::State& state) {
    Manager table;
    int i = 0;
    for (auto _ : state) {
        const int32_t id =
            table.manager->Acquire(table.names[static_cast<size_t>(i)].c_str(), false, 2);
        benchmark::DoNotOptimize(table.manager->Release(id));
        i = (i + 1) % kNames;
    }
}
BENCHMARK(BM_AcquireReleaseByName);

void BM_GetById(benchmark::State& state) {
    Manager table;
    int32_t id = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.manager->Get(id));
        id = (id + 1) % kNames;
    }
}
BENCHMARK(BM_GetById);

}  // namespace
}  // namespace game
