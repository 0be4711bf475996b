// SetupPresentation: the runtime configuration, the graphics system, the main
// window, its listeners, the watchers of the window's runtime flags and the
// drawers.
#include <fmt/format.h>

#include <string>

#include "host/host_constants.h"
#include "host/kiv_app.h"
#include "host/parse_flag_int.h"
#include "host/program_flags.h"
#include "platform/xapi/files/file_api_wiring.h"
#include "runtime/audio/sdl_audio_system.h"
#include "runtime/core/core_constants.h"
#include "runtime/cvar/cvar.h"
#include "runtime/gpu/gpu_constants.h"
#include "runtime/gpu/gpu_plugin.h"
#include "runtime/input/input_system.h"
#include "runtime/ui/message_box.h"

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

// The runtime's dispatcher runs guest functions by address, not host tasks:
// the audio system's refill request runs at once on the audio thread, and the
// refill callback's owner decides where its work goes.
std::shared_ptr<kiv::audio::AudioSystem> CreateAudioSystem(kiv::FunctionDispatcher& /*guest*/) {
    return kiv::audio::SDLAudioSystem::Create([](std::function<void()> refill) { refill(); });
}
}  // namespace

void KivApp::FillRuntimeConfig(kiv::RuntimeConfig& config) {
    config.gpu_plugin = FLAGS_gpu_plugin;
    config.audio_system_factory = CreateAudioSystem;
    config.input_system_factory = [](bool has_window) -> std::shared_ptr<kiv::input::InputSystem> {
        return kiv::input::CreateDefaultInputSystem(has_window);
    };
    // Runs inside Runtime::Setup, after ConstructRuntime has taken the roots and
    // before the game's main thread exists: the game's file calls resolve there.
    config.kernel_initializer = [this](kiv::kernel::KernelState&) {
        xapi::SetGameFolder(game_data_root_);
        xapi::SetUpdateFolder(update_data_root_);
        return true;
    };
}

bool KivApp::SetupPresentation() {
    FillRuntimeConfig(runtime_config_);
    OnConfigureRuntime(runtime_config_);
    kiv::gpu::GraphicsSystem* graphics = runtime_config_.graphics_system.get();
    if (!graphics && !runtime_config_.gpu_plugin.empty()) {
        runtime_config_.graphics_system =
            kiv::system::LoadGpuPlugin(runtime_config_.gpu_plugin, kiv::gpu::kAnyBackend);
        graphics = runtime_config_.graphics_system.get();
        if (!graphics) {
            std::string message = fmt::format(
                "Failed to load GPU plugin '{}'. See log for details.", runtime_config_.gpu_plugin);
            KIV_LOG(kCore, spdlog::level::err, "{}", message);
            kiv::ui::ShowSimpleMessageBox(kiv::ui::kMessageBoxError, message);
            return false;
        }
    }
    if (graphics) {
        uint32_t status = graphics->SetupPresentation(app_context());
        if (!kiv::StatusSucceeded(status)) {
            KIV_LOG(kCore, spdlog::level::err, "Graphics presentation setup failed: {:08X}",
                    status);
            return false;
        }
    }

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

    if (!graphics) {
        immediate_drawer_ = CreateFallbackImmediateDrawer();
        if (immediate_drawer_) SetupOverlays(nullptr, immediate_drawer_.get());
    } else if (kiv::ui::Presenter* presenter = graphics->presenter()) {
        immediate_drawer_ = graphics->CreateImmediateDrawer();
        if (immediate_drawer_) {
            immediate_drawer_->SetPresenter(presenter);
            SetupOverlays(presenter, immediate_drawer_.get());
        }
        window_->SetPresenter(presenter);
    }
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
    // Flags change on any thread; the window is touched only on the UI thread,
    // and only while it still exists. The callback itself reads nothing of the
    // application, only the context, which outlives it.
    kiv::ui::WindowedAppContext& context = app_context();
    for (const auto& watcher : watchers) {
        // Not a structured binding: clang 14 cannot capture one in a lambda.
        const Handler& handler = watcher.second;
        uint64_t id = kiv::cvar::RegisterChangeCallback(
            watcher.first, [this, &context, handler](std::string_view, std::string_view value) {
                context.CallInUIThread([this, handler, text = std::string(value)] {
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
