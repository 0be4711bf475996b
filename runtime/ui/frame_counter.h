// Frame statistics of the presented frames. The game's swap routine counts
// each frame on the presenting thread; the overlays read the statistics on
// the UI thread. Rates are recomputed at most every half second.
#pragma once

#include <cstdint>
#include <functional>

#include "runtime/ui/frame_stats.h"

namespace kiv::ui {

// Records the clock's reading as the last recompute time; the show_fps
// flag's registration calls it at static initialisation.
void StartFrameCounterClock();
void CountFrame();
FrameStats GetFrameStats();

// Tests: replaces the clock (steady-clock nanoseconds; null restores the real
// one) and starts counting afresh, with the clock's reading as the last
// recompute time.
void ResetFrameCounterForTesting(std::function<int64_t()> clock);

}  // namespace kiv::ui
