// Where the game's executable image and its code lie in guest memory.
#pragma once

#include <cstdint>

namespace wobblecrest {

inline constexpr uint32_t kCodeBase = 0x820A0000;
inline constexpr uint32_t kCodeSize = 0x3F81CC;
inline constexpr uint32_t kImageBase = 0x82000000;
inline constexpr uint32_t kImageSize = 0x550000;

}  // namespace wobblecrest
