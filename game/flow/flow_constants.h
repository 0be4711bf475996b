// Constants of the game's image for the game flow, menus and screens.
#pragma once

#include <cstdint>

namespace game {

// What the pause state's per-frame step answers: go on.
inline constexpr int32_t kPauseStepResult = 5;

}  // namespace game
