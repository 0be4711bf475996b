// Tuning values of the UI layer, named in one place.
#pragma once

#include <cstdint>
#include <string_view>

namespace kiv::ui::constants {

// How long an idle loop turn waits for an event when nothing needs painting.
// Short so that loop-turn handlers (and quit requests) are never far away.
inline constexpr uint32_t kIdleWaitMilliseconds = 16;

// A final pending-functions pass stops after this many rounds of functions
// posting further functions, so a task that re-posts itself cannot hang teardown.
inline constexpr int kMaxFinalPassRounds = 64;

// Logical window size when neither the resolution nor the window size flags give one.
inline constexpr uint32_t kDefaultLogicalWidth = 1280;
inline constexpr uint32_t kDefaultLogicalHeight = 720;

// Extra name for the ` key, which SDL calls "`".
inline constexpr std::string_view kBacktickKeyName = "Backtick";

// Environment variable that turns message boxes into log lines ("1").
inline constexpr const char* kNoMessageBoxEnv = "KIV_NO_MESSAGE_BOX";

// The frame statistics are recomputed at most this often, so that they stay readable.
inline constexpr double kFrameStatsIntervalSeconds = 0.5;
inline constexpr double kNanosecondsPerSecond = 1e9;
inline constexpr double kMillisecondsPerSecond = 1000.0;

}  // namespace kiv::ui::constants
