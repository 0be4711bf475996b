// Constants of the game's image for online play.
#pragma once

#include <cstdint>

namespace game {

// The region class answered while the console's region is not read.
inline constexpr int32_t kDefaultRegionClass = 1;

}  // namespace game
