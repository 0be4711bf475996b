// The runtime's ImGui context on one window. The drawer owns the ImGui context
// and its SDL2 and OpenGL 3 back ends, registers with a LayeredPresenter as a
// UI layer and draws every ImGuiDialog attached to it once per paint.
//
// Input: raw SDL events of its window reach ImGui through the app context's
// event handlers. As a window input listener (at its z-order, above the
// application's) it claims mouse events while ImGui wants the mouse and key
// events while an ImGui text field has the keyboard, so typing into a dialog
// never triggers key binds while the binds still toggle dialogs otherwise.
// The game's own input asks GetIO().WantCaptureKeyboard/WantCaptureMouse.
//
// The drawer makes its GL objects (shaders, buffers, the font texture) at the
// first paint where a dialog is shown, not before: a start that shows no
// overlay never builds them.
//
// UI thread only. Construct with the window and a z-order (64 for the
// runtime's overlays); destroy before the window.
#pragma once

#include <SDL2/SDL.h>
#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/ui/imgui/style.h"
#include "runtime/ui/imgui/ui_drawer.h"
#include "runtime/ui/window_listener.h"

namespace kiv::ui {

class ImGuiDialog;
class ImmediateDrawer;
class Presenter;
class Window;

class ImGuiDrawer final : public UIDrawer, public WindowInputListener {
public:
    // Called once while the context is made: add fonts to the atlas (none
    // added: ImGui's default font).
    using FontCallback = std::function<void(ImFontAtlas& atlas)>;
    // Called once after the default colours are set.
    using StyleCallback = std::function<void(ImGuiStyle& imgui_style, Style& style)>;

    ImGuiDrawer(Window* window, size_t z_order, FontCallback font_callback = {},
                StyleCallback style_callback = {});
    ~ImGuiDrawer() override;
    ImGuiDrawer(const ImGuiDrawer&) = delete;
    ImGuiDrawer& operator=(const ImGuiDrawer&) = delete;

    // Adds fonts to the atlas later than construction (a screen that brings
    // its own fonts when it first opens); the font texture is rebuilt at the
    // next paint. Not while a dialog draws.
    void AddFonts(const FontCallback& callback);

    // A presenter that is not a LayeredPresenter is treated as null.
    void SetPresenter(Presenter* presenter);
    void SetImmediateDrawer(ImmediateDrawer* immediate_drawer);
    ImmediateDrawer* immediate_drawer() const { return immediate_drawer_; }

    ImGuiIO& GetIO();
    Window* window() const { return window_; }
    const Style& style() const { return style_; }

    // Called by ImGuiDialog's constructor and destructor.
    void AddDialog(ImGuiDialog* dialog);
    void RemoveDialog(ImGuiDialog* dialog);
    size_t dialog_count() const { return dialogs_.size(); }

    // UIDrawer.
    void Draw(Window& window) override;
    void ReleaseGraphicsResources() override;

    // WindowInputListener.
    bool OnKeyDown(KeyEvent& event) override;
    void OnKeyUp(KeyEvent& event) override;
    void OnKeyChar(TextEvent& event) override;
    void OnMouseDown(MouseEvent& event) override;
    void OnMouseMove(MouseEvent& event) override;
    void OnMouseUp(MouseEvent& event) override;
    void OnMouseWheel(MouseEvent& event) override;

private:
    class ContextScope;
    void HandleSdlEvent(const SDL_Event& event);
    void ClaimMouse(UIEvent& event);
    bool AnyDialogShown() const;
    // ImGui's capture flags count only while the last paint made a frame.
    bool WantsTextInput();

    Window* window_;
    size_t z_order_;
    ImGuiContext* context_ = nullptr;
    Style style_;
    LayeredPresenter* presenter_ = nullptr;
    ImmediateDrawer* immediate_drawer_ = nullptr;
    bool graphics_initialized_ = false;
    bool fonts_changed_ = false;  // since the font texture was made
    bool frame_drawn_ = false;    // by the last paint
    uint64_t event_handler_id_ = 0;
    std::vector<ImGuiDialog*> dialogs_;
};

}  // namespace kiv::ui
