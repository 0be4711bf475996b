#include "host/kiv_app.h"

#include <cmath>
#include <cstdlib>

#include "host/host_constants.h"
#include "platform/d3d/device.h"
#include "platform/xapi/input/input_wiring.h"
#include "runtime/logging/log_capture_sink.h"
#include "runtime/ui/key_binds.h"

namespace wobblecrest {

namespace {
kiv::LogCategory kCore("core");
}

std::string PathToUtf8(const std::filesystem::path& path) {
    std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

KivApp::KivApp(kiv::ui::WindowedAppContext& app_context, std::string name,
               const PPCImageInfo& image_info, std::string positional_options_usage)
    : WindowedApp(app_context, std::move(name), std::move(positional_options_usage)),
      image_info_(image_info) {}

KivApp::~KivApp() = default;

bool KivApp::OnInitialize() {
    if (!SetupEnvironment()) return false;
    if (!SetupPresentation()) return false;
    std::optional<kiv::PathConfig> final_paths = OnFinalizePaths(paths_, MakeResumeCallback());
    if (!final_paths) return true;  // continues later through the resume callback
    if (!ConstructRuntime(*final_paths)) return false;
    LaunchModule();
    return true;
}

std::optional<kiv::PathConfig> KivApp::OnFinalizePaths(const kiv::PathConfig& paths,
                                                       ResumeCallback /*resume*/) {
    return paths;
}

KivApp::ResumeCallback KivApp::MakeResumeCallback() {
    return [this](const kiv::PathConfig& paths) {
        if (closing_) return;
        if (ConstructRuntime(paths)) {
            LaunchModule();
        } else {
            app_context().QuitFromUIThread();
        }
    };
}

void KivApp::OnClosing(kiv::ui::UIEvent& /*event*/) {
    KIV_LOG(kCore, spdlog::level::info, "Window closing, shutting down...");
    TerminateAndExit();
}

void KivApp::TerminateAndExit() {
    closing_ = true;
    if (runtime_ && runtime_->kernel_state()) runtime_->kernel_state()->TerminateTitle();
    KIV_LOG(kCore, spdlog::level::info, "Title terminated; hard-exiting process.");
    kiv::FlushLogging();
    // Closing ends the process at once: no destructor or teardown runs, so
    // nothing can wait on the game.
    std::_Exit(0);
}

void KivApp::OnDestroy() {
    // A quit that did not come through the window (a signal) can find the game
    // still running: joining the watcher below would then wait for ever.
    if (watcher_thread_.joinable() && !game_ended_) {
        KIV_LOG(kCore, spdlog::level::info, "Quit while the game runs, shutting down...");
        TerminateAndExit();
    }
    OnDestroyDialogs();
    for (std::string_view bind : constants::kOverlayBinds) kiv::ui::UnregisterBind(bind);
    UnregisterWindowFlagWatchers();
    if (achievement_callback_id_ != 0) {
        if (runtime_ && runtime_->kernel_state()) {
            runtime_->kernel_state()->achievement_manager()->UnregisterCallback(
                achievement_callback_id_);
        }
        achievement_callback_id_ = 0;
    }
    achievement_toast_.reset();
    achievements_overlay_.reset();
    settings_dialog_.reset();
    console_dialog_.reset();
    debug_overlay_.reset();
    if (imgui_drawer_) {
        imgui_drawer_->SetPresenter(nullptr);
        imgui_drawer_->SetImmediateDrawer(nullptr);
        imgui_drawer_.reset();
    }
    if (immediate_drawer_) {
        immediate_drawer_->SetPresenter(nullptr);
        immediate_drawer_.reset();
    }
    if (runtime_) {
        runtime_->set_window(nullptr);
        runtime_->set_imgui_drawer(nullptr);
    }
    if (window_) window_->SetPresenter(nullptr);
    // The game's main thread must have ended before its runtime goes.
    if (watcher_thread_.joinable()) watcher_thread_.join();
    // No device may reach the graphics system once the runtime is gone.
    d3d::SetGraphicsSystem(nullptr);
    xapi::SetInputSystem(nullptr);
    if (window_) {
        window_->RemoveInputListener(this);
        window_->RemoveListener(this);
        window_.reset();
    }
    runtime_.reset();
}

bool KivApp::OnCloseRequested(kiv::ui::UIEvent& event) { return OnWindowCloseRequested(event); }

void KivApp::OnMonitorChanged(kiv::ui::UIEvent& event) { OnWindowEventA(event); }

void KivApp::OnShownStateChanged(kiv::ui::UIEvent& event) { OnWindowEventB(event); }

void KivApp::OnDpiChanged(kiv::ui::UIEvent& /*event*/) {
    if (!window_) return;
    float dpi = window_->dpi();
    if (dpi <= 0.0f) dpi = kiv::ui::Window::kReferenceDpi;
    OnWindowDpiChanged(dpi / kiv::ui::Window::kReferenceDpi);
}

void KivApp::OnResize(kiv::ui::UIEvent& /*event*/) {
    if (!window_) return;
    bool shown = window_->IsShown();
    uint32_t width = shown ? window_->width() : 0;
    uint32_t height = shown ? window_->height() : 0;
    OnWindowResized(width, height);
    float dpi = window_->dpi();
    if (dpi <= 0.0f) dpi = kiv::ui::Window::kReferenceDpi;
    auto logical = [dpi](uint32_t pixels) {
        return static_cast<uint32_t>(
            std::ceil(static_cast<double>(pixels) * kiv::ui::Window::kReferenceDpi / dpi));
    };
    OnWindowLogicalResized(logical(width), logical(height));
}

void KivApp::OnGotFocus(kiv::ui::UIEvent& /*event*/) { OnWindowFocusChanged(true); }

void KivApp::OnLostFocus(kiv::ui::UIEvent& /*event*/) { OnWindowFocusChanged(false); }

bool KivApp::OnKeyDown(kiv::ui::KeyEvent& event) { return kiv::ui::ProcessKeyEvent(event); }

}  // namespace wobblecrest
