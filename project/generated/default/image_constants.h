// Where the game's executable image and its code lie in guest memory, and
// where its start-up routine begins.
#pragma once

#include <cstdint>

namespace wobblecrest {

inline constexpr uint32_t kCodeBase = 0x820A0000;
inline constexpr uint32_t kCodeSize = 0x3F81CC;
inline constexpr uint32_t kImageBase = 0x82000000;
inline constexpr uint32_t kImageSize = 0x550000;

// The image's entry point: the start-up routine, which the function table maps
// to GameEntry. Inside the code range and apart from the swap routine; ours to
// choose, and the demo image the tools write carries the same value.
inline constexpr uint32_t kEntryPoint = 0x82497000;
static_assert(kEntryPoint >= kCodeBase && kEntryPoint < kCodeBase + kCodeSize);

}  // namespace wobblecrest
