// Constants of the world folder's helpers.
#pragma once

#include <cstdint>

#include "game/engine/input/input_constants.h"

namespace game {

// The session positions and controller slots menu input walks.
inline constexpr uint32_t kMenuInputSlots = kPadCount;

}  // namespace game
