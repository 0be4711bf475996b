#include "runtime/ui/imgui/imgui_drawer.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>

#include "runtime/ui/imgui/imgui_constants.h"
#include "runtime/ui/imgui/imgui_dialog.h"
#include "runtime/ui/sdl_app_context.h"
#include "runtime/ui/sdl_event_window.h"
#include "runtime/ui/window.h"

namespace kiv::ui {

// Several drawers (and the host's own ImGui code) may exist; every entry point
// makes this drawer's context current and puts the previous one back.
class ImGuiDrawer::ContextScope {
public:
    explicit ContextScope(ImGuiContext* context) : previous_(ImGui::GetCurrentContext()) {
        ImGui::SetCurrentContext(context);
    }
    ~ContextScope() { ImGui::SetCurrentContext(previous_); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    ImGuiContext* previous_;
};

ImGuiDrawer::ImGuiDrawer(Window* window, size_t z_order, FontCallback font_callback,
                         StyleCallback style_callback)
    : window_(window), z_order_(z_order) {
    IMGUI_CHECKVERSION();
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // No imgui.ini beside the program: the overlays place themselves.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().WindowRounding = kWindowRounding;
    if (style_callback) {
        style_callback(ImGui::GetStyle(), style_);
    }
    if (font_callback) {
        font_callback(*io.Fonts);
    }
    ImGui_ImplSDL2_InitForOpenGL(window_->sdl_window(), nullptr);
    ImGui::SetCurrentContext(previous);

    if (auto* sdl_context = dynamic_cast<SDLWindowedAppContext*>(&window_->app_context())) {
        event_handler_id_ =
            sdl_context->AddEventHandler([this](const SDL_Event& event) { HandleSdlEvent(event); });
    }
    window_->AddInputListener(this, z_order_);
}

ImGuiDrawer::~ImGuiDrawer() {
    // Dialogs that outlive the drawer no longer reach it.
    for (ImGuiDialog* dialog : dialogs_) {
        dialog->DetachFromDrawer();
    }
    dialogs_.clear();
    SetPresenter(nullptr);
    window_->RemoveInputListener(this);
    if (event_handler_id_ != 0) {
        static_cast<SDLWindowedAppContext&>(window_->app_context())
            .RemoveEventHandler(event_handler_id_);
    }
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
    ImGui::SetCurrentContext(previous == context_ ? nullptr : previous);
}

void ImGuiDrawer::SetPresenter(Presenter* presenter) {
    if (presenter_ != nullptr) {
        // The presenter calls ReleaseGraphicsResources while its context is current.
        presenter_->RemoveUIDrawer(this);
    }
    presenter_ = dynamic_cast<LayeredPresenter*>(presenter);
    if (presenter_ != nullptr) {
        presenter_->AddUIDrawer(this, z_order_);
    }
}

void ImGuiDrawer::AddFonts(const FontCallback& callback) {
    if (!callback) {
        return;
    }
    ContextScope scope(context_);
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    const int before = atlas.Fonts.Size;
    callback(atlas);
    fonts_changed_ = fonts_changed_ || (graphics_initialized_ && atlas.Fonts.Size != before);
}

void ImGuiDrawer::SetImmediateDrawer(ImmediateDrawer* immediate_drawer) {
    immediate_drawer_ = immediate_drawer;
}

ImGuiIO& ImGuiDrawer::GetIO() {
    ContextScope scope(context_);
    return ImGui::GetIO();
}

void ImGuiDrawer::AddDialog(ImGuiDialog* dialog) {
    if (std::find(dialogs_.begin(), dialogs_.end(), dialog) == dialogs_.end()) {
        dialogs_.push_back(dialog);
    }
}

void ImGuiDrawer::RemoveDialog(ImGuiDialog* dialog) { std::erase(dialogs_, dialog); }

bool ImGuiDrawer::AnyDialogShown() const {
    return std::any_of(dialogs_.begin(), dialogs_.end(),
                       [](const ImGuiDialog* dialog) { return dialog->IsShown(); });
}

void ImGuiDrawer::Draw(Window& /*window*/) {
    frame_drawn_ = false;
    if (!AnyDialogShown()) {
        return;
    }
    ContextScope scope(context_);
    if (!graphics_initialized_) {
        graphics_initialized_ = ImGui_ImplOpenGL3_Init(kGLSLVersion);
        if (!graphics_initialized_) {
            return;
        }
        fonts_changed_ = false;  // the first frame builds the texture from the atlas
    }
    if (fonts_changed_) {
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        ImGui_ImplOpenGL3_CreateFontsTexture();
        fonts_changed_ = false;
    }
    frame_drawn_ = true;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // A dialog may delete itself or another one while drawing.
    const std::vector<ImGuiDialog*> dialogs = dialogs_;
    for (ImGuiDialog* dialog : dialogs) {
        if (std::find(dialogs_.begin(), dialogs_.end(), dialog) != dialogs_.end()) {
            dialog->Draw();
        }
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void ImGuiDrawer::ReleaseGraphicsResources() {
    if (!graphics_initialized_) {
        return;
    }
    ContextScope scope(context_);
    ImGui_ImplOpenGL3_Shutdown();
    graphics_initialized_ = false;
    fonts_changed_ = false;
    frame_drawn_ = false;
}

void ImGuiDrawer::HandleSdlEvent(const SDL_Event& event) {
    const uint32_t window_id = EventWindowId(event);
    if (window_id != 0 && window_id != SDL_GetWindowID(window_->sdl_window())) {
        return;
    }
    ContextScope scope(context_);
    ImGui_ImplSDL2_ProcessEvent(&event);
}

bool ImGuiDrawer::WantsTextInput() {
    return frame_drawn_ && AnyDialogShown() && GetIO().WantTextInput;
}

bool ImGuiDrawer::OnKeyDown(KeyEvent& /*event*/) { return WantsTextInput(); }

void ImGuiDrawer::OnKeyUp(KeyEvent& event) {
    if (WantsTextInput()) {
        event.set_handled(true);
    }
}

void ImGuiDrawer::OnKeyChar(TextEvent& event) {
    if (WantsTextInput()) {
        event.set_handled(true);
    }
}

void ImGuiDrawer::ClaimMouse(UIEvent& event) {
    if (frame_drawn_ && AnyDialogShown() && GetIO().WantCaptureMouse) {
        event.set_handled(true);
    }
}

void ImGuiDrawer::OnMouseDown(MouseEvent& event) { ClaimMouse(event); }
void ImGuiDrawer::OnMouseMove(MouseEvent& event) { ClaimMouse(event); }
void ImGuiDrawer::OnMouseUp(MouseEvent& event) { ClaimMouse(event); }
void ImGuiDrawer::OnMouseWheel(MouseEvent& event) { ClaimMouse(event); }

}  // namespace kiv::ui
