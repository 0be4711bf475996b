// The frame counter overlay: the game's frames per second and frame time at
// the top left of the window while the flag show_fps is set. It exists for
// the whole run and is shown while the flag is set; the flag is read every
// frame, so switching it applies at once.
#pragma once

#include "runtime/ui/imgui/imgui_dialog.h"

namespace wobblecrest {

class FpsOverlay final : public kiv::ui::ImGuiDialog {
public:
    using ImGuiDialog::ImGuiDialog;
    bool IsShown() const override;

protected:
    void OnDraw(ImGuiIO& io) override;
};

}  // namespace wobblecrest
