// The game's allocation on its real path (GameNew/GameDelete through the
// Allocator and its lock, 48-byte blocks, tag 0) against the C library's
// malloc/free on the same pattern, alone and beside six threads that wait on
// kernel objects the whole time. Compare rows with the same argument within
// one run: the ratio of items per second is the figure that matters.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <thread>
#include <vector>

#include "game/engine/memory/allocator.h"
#include "game/engine/memory/game_alloc.h"
#include "game/engine/memory/game_heap_state.h"
#include "platform/xapi/kernel/kernel_api_constants.h"
#include "platform/xapi/kernel/sync_api.h"
#include "tests/game/engine/memory/memory_test_constants.h"

namespace game {

namespace {

// Threads that wait on events of their own until the end of the benchmark.
class IdleWaiters {
public:
    explicit IdleWaiters(int count) {
        for (int i = 0; i < count; ++i) {
            const xapi::Handle event = xapi::CreateEventA(nullptr, true, false, nullptr);
            events_.push_back(event);
            threads_.emplace_back([event] { xapi::WaitForSingleObject(event, xapi::kInfinite); });
        }
    }
    ~IdleWaiters() {
        for (xapi::Handle event : events_) xapi::SetEvent(event);
        for (std::thread& thread : threads_) thread.join();
        for (xapi::Handle event : events_) xapi::CloseHandle(event);
    }

private:
    std::vector<xapi::Handle> events_;
    std::vector<std::thread> threads_;
};

template <class Alloc, class Free>
void RunBatches(benchmark::State& state, Alloc alloc, Free free) {
    const IdleWaiters waiters(static_cast<int>(state.range(0)));
    std::array<void*, kAllocatorBenchmarkBatch> blocks{};
    for (auto _ : state) {
        for (void*& block : blocks) block = alloc(kAllocatorBenchmarkBlockBytes);
        benchmark::DoNotOptimize(blocks.data());
        benchmark::ClobberMemory();
        for (void* block : blocks) free(block);
    }
    // One item is one allocation and its free.
    state.SetItemsProcessed(state.iterations() * kAllocatorBenchmarkBatch);
}

void BM_GameNewDelete(benchmark::State& state) {
    if (!CreateGameHeap() || !Allocator::Create()) {
        state.SkipWithError("no game heap or allocator");
        return;
    }
    RunBatches(
        state, [](uint32_t size) { return GameNew(size); }, [](void* b) { GameDelete(b); });
    Allocator::Destroy();
    DestroyGameHeap();
}

void BM_MallocFree(benchmark::State& state) {
    RunBatches(
        state, [](uint32_t size) { return std::malloc(size); }, [](void* b) { std::free(b); });
}

// Argument: idle waiting threads. malloc's rows come first: the C library
// takes a cheaper path while the process has never had a second thread.
BENCHMARK(BM_MallocFree)->Arg(0)->Arg(kAllocatorBenchmarkIdleWaiters);
BENCHMARK(BM_GameNewDelete)->Arg(0)->Arg(kAllocatorBenchmarkIdleWaiters);

}  // namespace

}  // namespace game
