// SetupOverlays: the ImGui drawer on the main window and the four overlay
// dialogs behind their key binds. A dialog is shown while it exists.
#include <memory>
#include <string_view>

#include "host/first_frame_exit.h"
#include "host/host_constants.h"
#include "host/kiv_app.h"
#include "runtime/cvar/value_text.h"
#include "runtime/gpu/gpu_constants.h"
#include "runtime/gpu/gpu_plugin.h"
#include "runtime/ui/key_binds.h"

namespace wobblecrest {

namespace {
kiv::LogCategory kCore("core");

// The settings overlay refuses a plugin the next start could not load.
std::string CheckGpuPluginName(std::string_view name) {
    if (name.empty() || kiv::system::IsGpuPluginName(name)) return {};
    return "Unknown GPU plugin " + kiv::cvar::QuoteForReport(name) + ": use " +
           std::string(kiv::gpu::kXenosPluginName) + ", or leave it empty to run without graphics";
}

// Deletes a shown dialog, else makes one.
template <typename Dialog, typename Make>
void ToggleDialog(std::unique_ptr<Dialog>& dialog, Make make) {
    if (dialog) {
        dialog.reset();
    } else {
        dialog = make();
    }
}
}  // namespace

void KivApp::SetupOverlays(kiv::ui::Presenter* presenter,
                           kiv::ui::ImmediateDrawer* immediate_drawer) {
    imgui_drawer_ = std::make_unique<kiv::ui::ImGuiDrawer>(
        window_.get(), constants::kOverlayDrawerZOrder,
        [this](ImFontAtlas& atlas) { OnLoadFonts(atlas); },
        [this](ImGuiStyle& imgui_style, kiv::ui::Style& style) {
            OnConfigureStyle(imgui_style, style);
        });
    imgui_drawer_->SetPresenter(presenter);
    imgui_drawer_->SetImmediateDrawer(immediate_drawer);
    if (FLAGS_exit_after_first_frame && presenter != nullptr) {
        first_frame_exit_ = std::make_unique<FirstFrameExit>(presenter, [this] {
            KIV_LOG(kCore, spdlog::level::info, "First frame presented, quitting");
            app_context().CallInUIThreadDeferred([this] { app_context().QuitFromUIThread(); });
        });
    }
    RegisterOverlayBinds();
    OnCreateDialogs(imgui_drawer_.get());
}

void KivApp::RegisterOverlayBinds() {
    kiv::ui::RegisterBind("bind_debug_overlay", "F3", "Toggle debug overlay", [this] {
        ToggleDialog(debug_overlay_, [this] {
            return std::make_unique<kiv::ui::DebugOverlayDialog>(imgui_drawer_.get(),
                                                                 frame_stats_provider_);
        });
    });
    kiv::ui::RegisterBind("bind_console", "Backtick", "Toggle console overlay", [this] {
        ToggleDialog(console_dialog_, [this] {
            return std::make_unique<kiv::ui::ConsoleDialog>(imgui_drawer_.get(), log_sink_);
        });
    });
    kiv::ui::RegisterBind("bind_settings", "F4", "Toggle settings overlay", [this] {
        ToggleDialog(settings_dialog_, [this] {
            auto dialog =
                std::make_unique<kiv::ui::SettingsDialog>(imgui_drawer_.get(), config_path_);
            dialog->model().SetValueCheck("gpu_plugin", CheckGpuPluginName);
            return dialog;
        });
    });
    kiv::ui::RegisterBind("bind_achievements", "F7", "Toggle achievements overlay", [this] {
        ToggleDialog(achievements_overlay_, [this] { return CreateAchievementsOverlay(); });
    });
}

void KivApp::SetFrameStatsProvider(std::function<kiv::ui::FrameStats()> provider) {
    frame_stats_provider_ = std::move(provider);
    if (debug_overlay_) debug_overlay_->SetFrameStatsProvider(frame_stats_provider_);
}

std::unique_ptr<kiv::ui::AchievementsOverlayDialog> KivApp::CreateAchievementsOverlay() {
    if (!runtime_ || !runtime_->kernel_state() || !imgui_drawer_ || !immediate_drawer_) {
        return nullptr;
    }
    return std::make_unique<kiv::ui::AchievementsOverlayDialog>(
        imgui_drawer_.get(), immediate_drawer_.get(),
        runtime_->kernel_state()->achievement_manager());
}

}  // namespace wobblecrest
