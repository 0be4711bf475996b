#include "runtime/ui/imgui/achievement_notification_dialog.h"

#include "runtime/ui/imgui/imgui_constants.h"
#include "runtime/ui/imgui/imgui_drawer.h"

namespace kiv::ui {

AchievementToastDialog::AchievementToastDialog(ImGuiDrawer* imgui_drawer,
                                               ImmediateDrawer* immediate_drawer)
    : AchievementNotificationDialog(imgui_drawer), icons_(immediate_drawer) {}

void AchievementToastDialog::Notify(const AchievementEvent& event) {
    std::lock_guard lock(mutex_);
    queue_.push_back(event);
}

size_t AchievementToastDialog::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

bool AchievementToastDialog::IsShown() const { return shown_.has_value() || pending() > 0; }

void AchievementToastDialog::OnDraw(ImGuiIO& io) {
    if (shown_) {
        shown_seconds_ += io.DeltaTime;
        if (shown_seconds_ >= kToastSeconds) {
            shown_.reset();
        }
    }
    if (!shown_) {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) {
            return;
        }
        shown_ = std::move(queue_.front());
        queue_.pop_front();
        shown_seconds_ = 0;
    }
    const AchievementInfo& a = shown_->achievement;
    const float alpha = imgui_drawer() ? imgui_drawer()->style().overlay_background_alpha : 1.0f;
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, io.DisplaySize.y - kOverlayMargin),
                            ImGuiCond_Always, ImVec2(0.5f, 1.0f));
    ImGui::SetNextWindowBgAlpha(alpha);
    const ImGuiWindowFlags flags =
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
        ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
    if (ImGui::Begin("##kiv_achievement_toast", nullptr, flags)) {
        DrawAchievementIcon(icons_, a.icon, kAchievementIconSize);
        ImGui::SameLine();
        ImGui::BeginGroup();
        ImGui::TextUnformatted("Achievement unlocked");
        ImGui::Text("%s (%u G)", a.title.c_str(), a.gamerscore);
        ImGui::EndGroup();
    }
    ImGui::End();
}

}  // namespace kiv::ui
