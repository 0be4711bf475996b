#include "runtime/ui/imgui/imgui_dialog.h"

#include "runtime/ui/imgui/imgui_drawer.h"

namespace kiv::ui {

ImGuiDialog::ImGuiDialog(ImGuiDrawer* imgui_drawer) : imgui_drawer_(imgui_drawer) {
    if (imgui_drawer_ != nullptr) {
        imgui_drawer_->AddDialog(this);
    }
}

ImGuiDialog::~ImGuiDialog() {
    if (imgui_drawer_ != nullptr) {
        imgui_drawer_->RemoveDialog(this);
    }
}

void ImGuiDialog::Draw() { OnDraw(ImGui::GetIO()); }

}  // namespace kiv::ui
