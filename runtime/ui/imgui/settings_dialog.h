// The settings overlay (F4): every registered flag by category, edited in
// place. "Apply" sets the edited flags (their change callbacks fire, so the
// window follows as for a command-line change) and writes them to the
// configuration file at the given path (see runtime/cvar/config_file_writer.h). Values the
// program would refuse at start are refused with a message (settings_model.h).
#pragma once

#include <filesystem>
#include <string>

#include "runtime/ui/imgui/imgui_dialog.h"
#include "runtime/ui/imgui/settings_model.h"

namespace kiv::ui {

class SettingsDialog final : public ImGuiDialog {
public:
    SettingsDialog(ImGuiDrawer* imgui_drawer, std::filesystem::path config_path);

    SettingsModel& model() { return model_; }

protected:
    void OnDraw(ImGuiIO& io) override;

private:
    void DrawEntry(SettingsModel::Entry& entry);

    SettingsModel model_;
    std::string status_;
};

}  // namespace kiv::ui
