// Achievement toasts. AchievementNotificationDialog is what the host holds
// and hands unlock events to (Notify, any thread); AchievementToastDialog is
// the runtime's toast: each event in turn for a few seconds at the bottom
// centre of the window, queued while an earlier one shows.
#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "runtime/ui/imgui/achievement_icon_cache.h"
#include "runtime/ui/imgui/achievement_source.h"
#include "runtime/ui/imgui/imgui_dialog.h"

namespace kiv::ui {

class AchievementNotificationDialog : public ImGuiDialog {
public:
    using ImGuiDialog::ImGuiDialog;
    // Any thread.
    virtual void Notify(const AchievementEvent& event) = 0;
};

class AchievementToastDialog final : public AchievementNotificationDialog {
public:
    AchievementToastDialog(ImGuiDrawer* imgui_drawer, ImmediateDrawer* immediate_drawer);

    void Notify(const AchievementEvent& event) override;
    // Events waiting behind the one shown.
    size_t pending() const;
    // While a toast shows or waits.
    bool IsShown() const override;

protected:
    void OnDraw(ImGuiIO& io) override;

private:
    mutable std::mutex mutex_;
    std::deque<AchievementEvent> queue_;
    std::optional<AchievementEvent> shown_;  // UI thread only
    double shown_seconds_ = 0;
    AchievementIconCache icons_;
};

}  // namespace kiv::ui
