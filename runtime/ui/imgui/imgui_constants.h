// Values of the runtime's ImGui overlays chosen by this runtime.
#pragma once

#include <cstddef>

namespace kiv::ui {

inline constexpr const char* kGLSLVersion = "#version 330 core";
inline constexpr float kWindowRounding = 4.0f;

// Debug overlay: corner offset, the length of its frame-time history and the
// size of its graph.
inline constexpr float kOverlayMargin = 12.0f;
inline constexpr size_t kFrameTimeHistory = 120;
inline constexpr float kFrameTimeGraphWidth = 240.0f;
inline constexpr float kFrameTimeGraphHeight = 48.0f;

// Console: initial size and the widths of the filter box and level choice.
inline constexpr float kConsoleWidth = 720.0f;
inline constexpr float kConsoleHeight = 320.0f;
inline constexpr float kConsoleFilterWidth = 200.0f;
inline constexpr float kConsoleLevelWidth = 100.0f;

// Settings dialog: initial size.
inline constexpr float kSettingsWidth = 560.0f;
inline constexpr float kSettingsHeight = 420.0f;
inline constexpr float kSettingsNameColumn = 0.4f;  // share of the row before the value

// Achievements: overlay size, toast display time and icon edge.
inline constexpr float kAchievementsWidth = 480.0f;
inline constexpr float kAchievementsHeight = 360.0f;
inline constexpr double kToastSeconds = 4.0;
inline constexpr float kAchievementIconSize = 32.0f;

}  // namespace kiv::ui
