// Placement and look of the frame counter overlay.
#pragma once

#include <imgui.h>

namespace wobblecrest::constants {

inline constexpr float kFpsOverlayX = 12.0f;
inline constexpr float kFpsOverlayY = 12.0f;
inline constexpr float kFpsOverlayBackgroundAlpha = 0.45f;
inline constexpr const char* kFpsOverlayWindowName = "##wobblecrest_fps";
// A fixed, silent label: no decoration, no settings file, never takes focus or
// input. (Later ImGui versions number this same set 201583.)
inline constexpr ImGuiWindowFlags kFpsOverlayFlags =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
    ImGuiWindowFlags_NoMouseInputs | ImGuiWindowFlags_NoNavInputs | ImGuiWindowFlags_NoNavFocus;

}  // namespace wobblecrest::constants
