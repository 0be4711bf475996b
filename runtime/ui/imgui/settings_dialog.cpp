#include "runtime/ui/imgui/settings_dialog.h"

#include <imgui_stdlib.h>

#include <utility>

#include "runtime/cvar/value_text.h"
#include "runtime/ui/imgui/imgui_constants.h"

namespace kiv::ui {

SettingsDialog::SettingsDialog(ImGuiDrawer* imgui_drawer, std::filesystem::path config_path)
    : ImGuiDialog(imgui_drawer), model_(std::move(config_path)) {}

void SettingsDialog::DrawEntry(SettingsModel::Entry& entry) {
    ImGui::PushID(entry.info.name.c_str());
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(entry.info.name.c_str());
    if (ImGui::IsItemHovered() && !entry.info.help.empty()) {
        ImGui::SetTooltip("%s\ndefault: %s", entry.info.help.c_str(),
                          entry.info.default_value.c_str());
    }
    ImGui::SameLine(ImGui::GetContentRegionAvail().x * kSettingsNameColumn);
    ImGui::SetNextItemWidth(-FLT_MIN);
    if (entry.info.type == kiv::cvar::FlagType::kBool) {
        bool value = kiv::cvar::ParseBoolText(entry.edit).value_or(false);
        if (ImGui::Checkbox("##value", &value)) {
            entry.edit = value ? "true" : "false";
        }
    } else {
        ImGui::InputText("##value", &entry.edit);
    }
    if (entry.info.lifecycle == kiv::cvar::kLifecycleStartup && entry.edited()) {
        ImGui::TextDisabled("applies at the next start");
    }
    if (!entry.error.empty()) {
        ImGui::TextColored(ImVec4(1.0f, 0.4f, 0.4f, 1.0f), "%s", entry.error.c_str());
    }
    ImGui::PopID();
}

void SettingsDialog::OnDraw(ImGuiIO& io) {
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, io.DisplaySize.y * 0.5f),
                            ImGuiCond_FirstUseEver, ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowSize(ImVec2(kSettingsWidth, kSettingsHeight), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Settings##kiv_settings", nullptr, ImGuiWindowFlags_NoSavedSettings)) {
        ImGui::BeginDisabled(!model_.HasEdits());
        if (ImGui::Button("Apply")) {
            status_ = model_.Apply().message;
        }
        ImGui::SameLine();
        if (ImGui::Button("Revert")) {
            model_.Reload();
            status_.clear();
        }
        ImGui::EndDisabled();
        ImGui::SameLine();
        ImGui::TextDisabled("%s", status_.c_str());
        ImGui::Separator();
        if (ImGui::BeginChild("##flags")) {
            for (auto& [category, entries] : model_.categories()) {
                const char* title = category.empty() ? "General" : category.c_str();
                if (ImGui::CollapsingHeader(title)) {
                    for (SettingsModel::Entry& entry : entries) {
                        DrawEntry(entry);
                    }
                }
            }
        }
        ImGui::EndChild();
    }
    ImGui::End();
}

}  // namespace kiv::ui
