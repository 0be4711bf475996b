// The class of the console's game region, which picks the region's data folder.
#pragma once

#include <cstdint>

namespace game {

// 1 for the region code 0xFF, 2 for 0x101, 0 for any other.
int32_t RegionClassFromCode(uint32_t region_code);
int32_t GetGameRegionClass();

}  // namespace game
