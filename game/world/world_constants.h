// Constants of the world folder's helpers.
#pragma once

#include <cstdint>

#include "game/engine/input/input_constants.h"

namespace game {

// Menu input: the stick counts as pushed beyond this magnitude, and its
// stored angle times both factors is the angle whose sine and cosine pick the
// direction (bearings from up, clockwise, so up has cos > 0, right sin > 0).
inline constexpr float kMenuStickThreshold = kPadDirectionThreshold;
inline constexpr float kMenuStickAngleFactorA = 1.0f / kPadAngleUnitsPerRadian;
inline constexpr float kMenuStickAngleFactorB = 1.0f;

// The session positions and controller slots menu input walks.
inline constexpr uint32_t kMenuInputSlots = kPadCount;

}  // namespace game
