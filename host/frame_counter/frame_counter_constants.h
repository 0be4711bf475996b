// Numbers of the frame counter.
#pragma once

namespace wobblecrest {

// The statistics are recomputed at most this often, so that they stay readable.
inline constexpr double kFrameStatsIntervalSeconds = 0.5;
inline constexpr double kNanosecondsPerSecond = 1e9;
inline constexpr double kMillisecondsPerSecond = 1000.0;

}  // namespace wobblecrest
