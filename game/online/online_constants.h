// Constants of the console's game regions as the online code classes them.
#pragma once

#include <cstdint>

namespace game {

inline constexpr uint32_t kGameRegionCodeA = 0xFF;
inline constexpr uint32_t kGameRegionCodeB = 0x101;
inline constexpr int32_t kRegionClassOther = 0;
inline constexpr int32_t kRegionClassA = 1;
inline constexpr int32_t kRegionClassB = 2;

}  // namespace game
