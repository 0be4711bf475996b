// Constants of the engine's threads, generator and cache flush.
#pragma once

#include <cstdint>

namespace game {

// Thread::Start: stack size 0 asks for this many bytes; priorities are
// clamped to [kThreadPriorityLowest, kThreadPriorityHighest].
inline constexpr uint32_t kThreadDefaultStackBytes = 8192;
inline constexpr int32_t kThreadPriorityLowest = -15;
inline constexpr int32_t kThreadPriorityHighest = 15;
// What every background loader of the game is started with.
inline constexpr uint32_t kLoaderStackBytes = 65536;
inline constexpr int32_t kLoaderPriority = 0;

// Random: seed = seed * multiplier + increment (mod 2^32); results keep 31 bits.
inline constexpr uint32_t kRandomMultiplier = 214013;
inline constexpr uint32_t kRandomIncrement = 2531011;
inline constexpr uint32_t kRandomResultMask = 0x7FFFFFFF;

}  // namespace game
