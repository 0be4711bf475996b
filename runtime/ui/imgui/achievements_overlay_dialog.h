// The achievements overlay (F7): every achievement of the title with its icon,
// description and gamerscore, unlocked ones highlighted, and the totals. The
// list is read when the overlay opens and again after each unlock.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "runtime/ui/imgui/achievement_icon_cache.h"
#include "runtime/ui/imgui/achievement_source.h"
#include "runtime/ui/imgui/imgui_dialog.h"

namespace kiv::ui {

class AchievementsOverlayDialog final : public ImGuiDialog {
public:
    // The source must outlive the dialog.
    AchievementsOverlayDialog(ImGuiDrawer* imgui_drawer, ImmediateDrawer* immediate_drawer,
                              AchievementSource* source);
    ~AchievementsOverlayDialog() override;

protected:
    void OnDraw(ImGuiIO& io) override;

private:
    AchievementSource* source_;
    AchievementIconCache icons_;
    std::vector<AchievementInfo> achievements_;
    // Set by the unlock callback on any thread.
    std::shared_ptr<std::atomic<bool>> stale_ = std::make_shared<std::atomic<bool>>(true);
    uint64_t callback_id_ = 0;
};

}  // namespace kiv::ui
