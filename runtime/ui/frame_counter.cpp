#include "runtime/ui/frame_counter.h"

#include <chrono>
#include <mutex>

#include "runtime/ui/ui_constants.h"

namespace kiv::ui {
namespace {

using constants::kFrameStatsIntervalSeconds;
using constants::kMillisecondsPerSecond;
using constants::kNanosecondsPerSecond;

int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct FrameCounter {
    std::mutex mutex;
    std::function<int64_t()> clock = SteadyNanoseconds;
    uint64_t total = 0;
    uint64_t since_recompute = 0;
    int64_t last_recompute = SteadyNanoseconds();
    FrameStats stats;
};

FrameCounter& Counter() {
    static FrameCounter counter;
    return counter;
}

}  // namespace

void StartFrameCounterClock() {
    FrameCounter& counter = Counter();
    std::lock_guard<std::mutex> lock(counter.mutex);
    counter.last_recompute = counter.clock();
}

void CountFrame() {
    FrameCounter& counter = Counter();
    std::lock_guard<std::mutex> lock(counter.mutex);
    ++counter.total;
    ++counter.since_recompute;
    const int64_t now = counter.clock();
    const double elapsed =
        static_cast<double>(now - counter.last_recompute) / kNanosecondsPerSecond;
    if (elapsed >= kFrameStatsIntervalSeconds) {
        const double frames = static_cast<double>(counter.since_recompute);
        counter.stats.frames_per_second = frames / elapsed;
        counter.stats.frame_time_ms =
            counter.since_recompute == 0 ? 0.0 : elapsed * kMillisecondsPerSecond / frames;
        counter.since_recompute = 0;
        counter.last_recompute = now;
    }
    counter.stats.frame_count = counter.total;
}

FrameStats GetFrameStats() {
    FrameCounter& counter = Counter();
    std::lock_guard<std::mutex> lock(counter.mutex);
    return counter.stats;
}

void ResetFrameCounterForTesting(std::function<int64_t()> clock) {
    FrameCounter& counter = Counter();
    std::lock_guard<std::mutex> lock(counter.mutex);
    counter.clock = clock ? std::move(clock) : SteadyNanoseconds;
    counter.total = 0;
    counter.since_recompute = 0;
    counter.last_recompute = counter.clock();
    counter.stats = {};
}

}  // namespace kiv::ui
