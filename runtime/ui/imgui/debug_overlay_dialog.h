// The debug overlay (F3): the game's frame statistics from a provider, the
// overlay's own frame rate and a graph of recent frame times, in the
// top-right corner. The provider runs on the UI thread once per frame.
#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "runtime/ui/frame_stats.h"
#include "runtime/ui/imgui/imgui_constants.h"
#include "runtime/ui/imgui/imgui_dialog.h"

namespace kiv::ui {

class DebugOverlayDialog final : public ImGuiDialog {
public:
    using FrameStatsProvider = std::function<FrameStats()>;

    DebugOverlayDialog(ImGuiDrawer* imgui_drawer, FrameStatsProvider provider);
    void SetFrameStatsProvider(FrameStatsProvider provider);

protected:
    void OnDraw(ImGuiIO& io) override;

private:
    FrameStatsProvider provider_;
    // Frame times (ms) sampled whenever the provider's frame count moves.
    std::array<float, kFrameTimeHistory> history_{};
    size_t history_next_ = 0;
    uint64_t last_frame_count_ = 0;
};

}  // namespace kiv::ui
