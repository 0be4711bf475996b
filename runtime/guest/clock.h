// The guest time base: reading it gives ticks of the console's 50 MHz clock
// since the process started counting.
#pragma once

#include <cstdint>

namespace kiv::chrono {

class Clock {
public:
    static uint64_t QueryGuestTickCount();
    static uint64_t guest_tick_frequency();
};

}  // namespace kiv::chrono
