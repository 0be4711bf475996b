#include "host/fps_overlay.h"

#include "host/fps_overlay_constants.h"
#include "host/program_flags.h"
#include "runtime/ui/frame_counter.h"

namespace wobblecrest {

bool FpsOverlay::IsShown() const { return FLAGS_show_fps; }

void FpsOverlay::OnDraw(ImGuiIO& /*io*/) {
    if (!FLAGS_show_fps) return;
    kiv::ui::FrameStats stats = kiv::ui::GetFrameStats();
    ImGui::SetNextWindowPos(ImVec2(constants::kFpsOverlayX, constants::kFpsOverlayY), 0,
                            ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowBgAlpha(constants::kFpsOverlayBackgroundAlpha);
    if (ImGui::Begin(constants::kFpsOverlayWindowName, nullptr, constants::kFpsOverlayFlags)) {
        if (stats.frame_count != 0) {
            ImGui::Text("%.0f FPS  %.1f ms", stats.frames_per_second, stats.frame_time_ms);
        } else {
            ImGui::TextUnformatted("-- FPS");
        }
    }
    ImGui::End();
}

}  // namespace wobblecrest
