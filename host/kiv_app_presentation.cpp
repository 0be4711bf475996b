// SetupPresentation: the main window, its listeners and the watchers of the
// window's runtime flags.
#include <string>

#include "host/host_constants.h"
#include "host/kiv_app.h"
#include "host/parse_flag_int.h"
#include "host/program_flags.h"
#include "runtime/cvar/cvar.h"

KIV_DECLARE_bool(fullscreen);
KIV_DECLARE_int32(monitor);

namespace wobblecrest {

namespace {
kiv::LogCategory kCore("core");

void ApplyConfiguredLogicalSize(kiv::ui::Window& window) {
    uint32_t width = 0;
    uint32_t height = 0;
    kiv::ui::Window::ResolveConfiguredLogicalSize(width, height);
    window.SetDesiredLogicalSize(width, height);
}
}  // namespace

bool KivApp::SetupPresentation() {
    window_ = kiv::ui::Window::Create(app_context(), name());
    if (!window_) {
        KIV_LOG(kCore, spdlog::level::err, "Failed to create window");
        return false;
    }
    window_->SetTitle(name() + " " + std::string(constants::kRuntimeTitleTag));
    window_->AddListener(this);
    window_->AddInputListener(this, 0);
    if (FLAGS_fullscreen) window_->SetFullscreen(true);
    window_->SetMonitor(FLAGS_monitor);
    RegisterWindowFlagWatchers();
    window_->Open();
    return true;
}

void KivApp::RegisterWindowFlagWatchers() {
    using Handler = std::function<void(kiv::ui::Window&, const std::string&)>;
    const std::pair<const char*, Handler> watchers[] = {
        {"fullscreen", [](kiv::ui::Window& w,
                          const std::string& text) { w.SetFullscreen(IsProgramFlagTrue(text)); }},
        {"fullscreen_exclusive",
         [](kiv::ui::Window& w, const std::string&) { w.RefreshFullscreen(); }},
        {"monitor", [](kiv::ui::Window& w,
                       const std::string& text) { w.SetMonitor(ParseFlagInt(text, false)); }},
        {"window_width",
         [](kiv::ui::Window& w, const std::string&) { ApplyConfiguredLogicalSize(w); }},
        {"window_height",
         [](kiv::ui::Window& w, const std::string&) { ApplyConfiguredLogicalSize(w); }},
        {"resolution",
         [](kiv::ui::Window& w, const std::string&) {
             ApplyConfiguredLogicalSize(w);
             w.RefreshFullscreen();
         }},
    };
    for (const auto& [flag, handler] : watchers) {
        // Flags change on any thread; the window is touched only on the UI thread,
        // and only while it still exists.
        uint64_t id = kiv::cvar::RegisterChangeCallback(
            flag, [this, handler](std::string_view, std::string_view value) {
                app_context().CallInUIThread([this, handler, text = std::string(value)] {
                    if (window_) handler(*window_, text);
                });
            });
        if (id != 0) flag_callback_ids_.push_back(id);
    }
}

void KivApp::UnregisterWindowFlagWatchers() {
    for (uint64_t id : flag_callback_ids_) kiv::cvar::UnregisterChangeCallback(id);
    flag_callback_ids_.clear();
}

}  // namespace wobblecrest
