// Constants of the game's image for the renderer.
#pragma once

#include <cstdint>

namespace game {

inline constexpr int32_t kRenderWidth = 1280;
inline constexpr int32_t kRenderHeight = 720;
// What Present waits while nothing paces the frame loop.
inline constexpr uint32_t kPresentPauseMs = 1;

}  // namespace game
