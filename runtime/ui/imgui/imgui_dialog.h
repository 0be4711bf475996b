// Base of the runtime's ImGui dialogs. A dialog attaches itself to the drawer
// when made and detaches when destroyed; while it exists the drawer calls
// OnDraw once per painted frame inside the drawer's ImGui frame. Showing a
// dialog means making it; hiding it means destroying it, except for dialogs
// that exist throughout and show only now and then (IsShown). UI thread only.
#pragma once

#include <imgui.h>

namespace kiv::ui {

class ImGuiDrawer;

class ImGuiDialog {
public:
    explicit ImGuiDialog(ImGuiDrawer* imgui_drawer);
    virtual ~ImGuiDialog();
    ImGuiDialog(const ImGuiDialog&) = delete;
    ImGuiDialog& operator=(const ImGuiDialog&) = delete;

    // Null once the drawer is gone.
    ImGuiDrawer* imgui_drawer() const { return imgui_drawer_; }

    // Called by the drawer with its ImGui context current.
    void Draw();
    // Called by the drawer's destructor.
    void DetachFromDrawer() { imgui_drawer_ = nullptr; }
    // Whether the dialog has anything to draw this frame. The drawer makes an
    // ImGui frame (and, the first time, its GL objects) only while one has.
    virtual bool IsShown() const { return true; }

protected:
    virtual void OnDraw(ImGuiIO& io) = 0;

private:
    ImGuiDrawer* imgui_drawer_;
};

}  // namespace kiv::ui
