// The settings overlay (F4): every registered flag by category, edited in
// place. "Apply" sets the edited flags (their change callbacks fire, so the
// window follows as for a command-line change) and writes them to the
// configuration file at the given path (see config_file_writer.h).
#pragma once

#include <filesystem>
#include <string>

#include "runtime/ui/imgui/imgui_dialog.h"
#include "runtime/ui/imgui/settings_model.h"

namespace kiv::ui {

class SettingsDialog final : public ImGuiDialog {
public:
    SettingsDialog(ImGuiDrawer* imgui_drawer, std::filesystem::path config_path);

protected:
    void OnDraw(ImGuiIO& io) override;

private:
    void DrawEntry(SettingsModel::Entry& entry);

    SettingsModel model_;
    std::string status_;
};

}  // namespace kiv::ui
