#include "runtime/ui/imgui/debug_overlay_dialog.h"

#include <algorithm>
#include <utility>

#include "runtime/ui/imgui/imgui_constants.h"
#include "runtime/ui/imgui/imgui_drawer.h"

namespace kiv::ui {

DebugOverlayDialog::DebugOverlayDialog(ImGuiDrawer* imgui_drawer, FrameStatsProvider provider)
    : ImGuiDialog(imgui_drawer), provider_(std::move(provider)) {}

void DebugOverlayDialog::SetFrameStatsProvider(FrameStatsProvider provider) {
    provider_ = std::move(provider);
}

void DebugOverlayDialog::OnDraw(ImGuiIO& io) {
    const FrameStats stats = provider_ ? provider_() : FrameStats{};
    if (stats.frame_count != last_frame_count_) {
        last_frame_count_ = stats.frame_count;
        history_[history_next_] = static_cast<float>(stats.frame_time_ms);
        history_next_ = (history_next_ + 1) % history_.size();
    }

    const float alpha = imgui_drawer() ? imgui_drawer()->style().overlay_background_alpha : 1.0f;
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - kOverlayMargin, kOverlayMargin),
                            ImGuiCond_Always, ImVec2(1.0f, 0.0f));
    ImGui::SetNextWindowBgAlpha(alpha);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration |
                                   ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    if (ImGui::Begin("Debug overlay##kiv_debug_overlay", nullptr, flags)) {
        ImGui::TextUnformatted("Debug overlay");
        ImGui::Separator();
        if (stats.frame_count == 0) {
            ImGui::TextUnformatted("Game: no frames yet");
        } else {
            ImGui::Text("Game: %.1f FPS  %.2f ms", stats.frames_per_second, stats.frame_time_ms);
            ImGui::Text("Frames: %llu", static_cast<unsigned long long>(stats.frame_count));
        }
        ImGui::Text("Overlay: %.1f FPS", io.Framerate);
        // Oldest sample first; the graph's scale follows the largest sample.
        const float peak = *std::max_element(history_.begin(), history_.end());
        ImGui::PlotLines("##frame_times", history_.data(), static_cast<int>(history_.size()),
                         static_cast<int>(history_next_), "frame time (ms)", 0.0f,
                         std::max(peak, 1.0f), ImVec2(kFrameTimeGraphWidth, kFrameTimeGraphHeight));
    }
    ImGui::End();
}

}  // namespace kiv::ui
