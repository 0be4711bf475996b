// Seeds and sizes of the heap stress test and the allocation benchmark.
#pragma once

#include <array>
#include <cstdint>

namespace game {

inline constexpr std::array<uint32_t, 3> kStressSeeds = {0x5EED0001, 0x5EED0002, 0x5EED0003};
inline constexpr int kStressRounds = 20;
inline constexpr int kStressOperationsPerRound = 300;
// Sizes are drawn log-uniformly from this range.
inline constexpr uint32_t kStressSmallestBlock = 12;
inline constexpr uint32_t kStressLargestBlock = 4u << 20;

inline constexpr uint32_t kBenchmarkSeed = 0xBE4C0001;
inline constexpr int kBenchmarkOperations = 1 << 16;
inline constexpr int kBenchmarkLiveSlots = 1024;

// The allocator benchmark: blocks of one size, allocated and freed in batches,
// beside threads that wait on kernel objects throughout.
inline constexpr uint32_t kAllocatorBenchmarkBlockBytes = 48;
inline constexpr int kAllocatorBenchmarkBatch = 16;
inline constexpr int kAllocatorBenchmarkIdleWaiters = 6;

}  // namespace game
