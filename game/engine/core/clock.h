// Time sources of the game: the frame Clock that the main loop keeps on its
// stack (seconds between ticks of the performance counter), and the
// process-wide millisecond clock used for time-outs.
#pragma once

#include <cstdint>

namespace game {

// Performance-counter ticks per second.
int64_t GetCounterFrequency();

struct Clock {
    int64_t start = 0;
    int64_t current = 0;
    int64_t previous = 0;
    int64_t frequency = 0;

    // Reads the frequency and one counter value into start, current and previous.
    Clock& Init();
    // advance: previous = current, current = a new reading. Either way returns
    // (current - previous) / frequency in seconds.
    float Tick(bool advance);
    static int64_t ReadCounter();

    // Milliseconds since the counter's origin, wrapping at 2^32; 0 until
    // InitMillisecondClock has run.
    static uint32_t NowMilliseconds();
    static uint32_t ElapsedMilliseconds(uint32_t earlier);
};

// Reads the frequency once; later calls do nothing. Main thread, before other
// threads read the clock.
void InitMillisecondClock();
// later - earlier, for two readings of the millisecond clock.
uint32_t TickDelta(uint32_t earlier, uint32_t later);

}  // namespace game
