#include "game/engine/core/clock.h"

#include "platform/xapi/kernel/thread_api.h"

namespace game {

namespace {

bool g_millisecond_clock_ready = false;
int64_t g_millisecond_frequency = 0;

}  // namespace

int64_t GetCounterFrequency() {
    int64_t frequency = 0;
    xapi::QueryPerformanceFrequency(&frequency);
    return frequency;
}

int64_t Clock::ReadCounter() {
    int64_t counter = 0;
    xapi::QueryPerformanceCounter(&counter);
    return counter;
}

Clock& Clock::Init() {
    frequency = GetCounterFrequency();
    start = current = previous = ReadCounter();
    return *this;
}

float Clock::Tick(bool advance) {
    if (advance) {
        previous = current;
        current = ReadCounter();
    }
    return static_cast<float>(static_cast<double>(current - previous) /
                              static_cast<double>(frequency));
}

void InitMillisecondClock() {
    if (g_millisecond_clock_ready) return;
    xapi::QueryPerformanceFrequency(&g_millisecond_frequency);
    g_millisecond_clock_ready = true;
}

uint32_t Clock::NowMilliseconds() {
    if (g_millisecond_frequency == 0) return 0;
    const auto counter = static_cast<uint64_t>(ReadCounter());
    const auto frequency = static_cast<uint64_t>(g_millisecond_frequency);
    if (frequency == 0) return 0;
    // The product is taken in 128 bits so a long-running counter cannot wrap it.
    return static_cast<uint32_t>(static_cast<unsigned __int128>(counter) * 1000 / frequency);
}

uint32_t Clock::ElapsedMilliseconds(uint32_t earlier) { return NowMilliseconds() - earlier; }

uint32_t TickDelta(uint32_t earlier, uint32_t later) { return later - earlier; }

}  // namespace game
