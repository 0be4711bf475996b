#include "runtime/ui/imgui/achievements_overlay_dialog.h"

#include "runtime/ui/imgui/imgui_constants.h"
#include "runtime/ui/imgui/imgui_drawer.h"

namespace kiv::ui {

AchievementsOverlayDialog::AchievementsOverlayDialog(ImGuiDrawer* imgui_drawer,
                                                     ImmediateDrawer* immediate_drawer,
                                                     AchievementSource* source)
    : ImGuiDialog(imgui_drawer), source_(source), icons_(immediate_drawer) {
    if (source_ != nullptr) {
        callback_id_ = source_->RegisterNotificationCallback(
            [stale = stale_](const AchievementEvent&) { stale->store(true); });
    }
}

AchievementsOverlayDialog::~AchievementsOverlayDialog() {
    if (source_ != nullptr && callback_id_ != 0) {
        source_->UnregisterCallback(callback_id_);
    }
}

void AchievementsOverlayDialog::OnDraw(ImGuiIO& io) {
    if (source_ != nullptr && stale_->exchange(false)) {
        achievements_ = source_->ListAchievements();
    }
    const Style style = imgui_drawer() ? imgui_drawer()->style() : Style{};
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, io.DisplaySize.y * 0.5f),
                            ImGuiCond_FirstUseEver, ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowSize(ImVec2(kAchievementsWidth, kAchievementsHeight),
                             ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Achievements##kiv_achievements", nullptr, ImGuiWindowFlags_NoSavedSettings)) {
        uint32_t unlocked = 0;
        uint32_t score = 0;
        uint32_t total_score = 0;
        for (const AchievementInfo& a : achievements_) {
            total_score += a.gamerscore;
            if (a.unlocked) {
                ++unlocked;
                score += a.gamerscore;
            }
        }
        ImGui::Text("%u of %zu unlocked, %u of %u gamerscore", unlocked, achievements_.size(),
                    score, total_score);
        ImGui::Separator();
        if (ImGui::BeginChild("##list")) {
            for (const AchievementInfo& a : achievements_) {
                ImGui::PushID(static_cast<int>(a.id));
                DrawAchievementIcon(icons_, a.icon, kAchievementIconSize);
                ImGui::SameLine();
                ImGui::BeginGroup();
                ImGui::TextColored(
                    a.unlocked ? style.achievement_unlocked_color : style.achievement_locked_color,
                    "%s (%u G)%s", a.title.c_str(), a.gamerscore, a.unlocked ? "" : "  locked");
                ImGui::TextWrapped("%s", a.description.c_str());
                ImGui::EndGroup();
                ImGui::PopID();
            }
        }
        ImGui::EndChild();
    }
    ImGui::End();
}

}  // namespace kiv::ui
