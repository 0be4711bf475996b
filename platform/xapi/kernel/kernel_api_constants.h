// Values of the console's thread, synchronisation and timing calls that the
// game passes and tests.
#pragma once

#include <cstdint>

namespace xapi {

inline constexpr uint32_t kInfinite = 0xFFFFFFFF;
inline constexpr uint32_t kWaitObject0 = 0x00000000;
inline constexpr uint32_t kWaitTimeout = 0x00000102;
inline constexpr uint32_t kWaitFailed = 0xFFFFFFFF;
inline constexpr uint32_t kMaximumWaitObjects = 64;

inline constexpr uint32_t kCreateSuspended = 0x00000004;
inline constexpr uint32_t kStillActive = 259;
inline constexpr uint32_t kResumeFailed = 0xFFFFFFFF;
inline constexpr uint32_t kTlsOutOfIndexes = 0xFFFFFFFF;
// XLaunchNewImage on a thread that is not a game thread (ERROR_INVALID_FUNCTION).
inline constexpr uint32_t kErrorNotGameThread = 1;

// Milliseconds to the kernel's 100-ns time-out units.
inline constexpr int64_t kTimeUnitsPerMillisecond = 10'000;

}  // namespace xapi
