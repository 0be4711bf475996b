// The runtime's own look for its dialogs, beside ImGui's style. The host's
// style callback may change both before the first frame.
#pragma once

#include <imgui.h>

namespace kiv::ui {

struct Style {
    // Background alpha of the small always-on overlays (debug overlay, toast).
    float overlay_background_alpha = 0.6f;
    // Console lines by level.
    ImVec4 log_debug_color{0.6f, 0.6f, 0.6f, 1.0f};
    ImVec4 log_info_color{0.9f, 0.9f, 0.9f, 1.0f};
    ImVec4 log_warning_color{1.0f, 0.8f, 0.3f, 1.0f};
    ImVec4 log_error_color{1.0f, 0.4f, 0.4f, 1.0f};
    // Achievements: unlocked titles and locked ones.
    ImVec4 achievement_unlocked_color{0.5f, 0.9f, 0.5f, 1.0f};
    ImVec4 achievement_locked_color{0.55f, 0.55f, 0.55f, 1.0f};
};

}  // namespace kiv::ui
