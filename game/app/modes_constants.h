// Constants of the game's data that the modes and panels start from.
#pragma once

#include <cstdint>

namespace game {

struct FlowVec2 {
    float x;
    float y;
};
struct FlowColour {
    float r;
    float g;
    float b;
    float a;
};

// The game-flow controller's starting vectors and the border bars' colour.
inline constexpr FlowVec2 kFlowVecA = {0.0f, 0.0f};
inline constexpr FlowColour kFlowColourA = {0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr FlowVec2 kFlowVecB = {1.0f, 1.0f};
// Where panels and popups open on the screen.
inline constexpr FlowVec2 kPanelPosition = {0.5f, 0.5f};

// Panel states.
inline constexpr int32_t kPanelStateHidden = 2;

}  // namespace game
