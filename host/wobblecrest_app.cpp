#include "host/wobblecrest_app.h"

#include <cstdlib>
#include <string>

#include "host/host_constants.h"
#include "host/package/game_folder.h"
#include "host/package/game_setup.h"
#include "host/program_flags.h"
#include "project/generated/default/image_info.h"
#include "runtime/cvar/cvar.h"
#include "runtime/filesystem/filesystem.h"
#include "runtime/ui/frame_counter.h"
#include "runtime/ui/key_binds.h"

namespace wobblecrest {

std::unique_ptr<KivApp> CreateApp(kiv::ui::WindowedAppContext& app_context) {
    return std::make_unique<WobblecrestApp>(app_context);
}

WobblecrestApp::WobblecrestApp(kiv::ui::WindowedAppContext& app_context)
    : KivApp(app_context, std::string(constants::kAppName), kImageInfo, std::string()) {}

WobblecrestApp::~WobblecrestApp() {
    setup_dialog_.reset();
    fps_overlay_.reset();
}

void WobblecrestApp::OnCreateDialogs(kiv::ui::ImGuiDrawer* imgui_drawer) {
    fps_overlay_.reset();
    fps_overlay_ = std::make_unique<FpsOverlay>(imgui_drawer);
    SetFrameStatsProvider([] { return kiv::ui::GetFrameStats(); });
    kiv::ui::RegisterBind("bind_toggle_window", "Escape", "Switch between fullscreen and windowed",
                          [this] {
                              if (window_) window_->SetFullscreen(!window_->IsFullscreen());
                          });
}

void WobblecrestApp::OnDestroyDialogs() {
    kiv::ui::UnregisterBind("bind_toggle_window");
    setup_dialog_.reset();
    fps_overlay_.reset();
}

void WobblecrestApp::OnConfigurePaths(kiv::PathConfig& paths) {
    RecoverGameFolder();  // before anything looks at the game folder
    if (paths.game_data_root.empty() && IsGameInstalled()) paths.game_data_root = GetGameFolder();
    // The default cache lives beside the program; a cache root given by the user stays.
    if (paths.cache_root == paths.user_data_root / std::string(constants::kCacheFolderName)) {
        paths.cache_root =
            kiv::filesystem::GetExecutableFolder() / std::string(constants::kCacheFolderName);
    }
}

void WobblecrestApp::OnEnvironmentReady() {
    if (kiv::cvar::GetFlagSource("gpu_plugin") == kiv::cvar::kSourceUnset) {
        kiv::cvar::SetFlagByName("gpu_plugin", constants::kDefaultGpuPlugin);
    }
    const char* mode = std::getenv(constants::kLauncherModeVariable);
    if (mode && std::string_view(mode) == constants::kLauncherFullscreenMode) {
        kiv::cvar::SetFlagByName("fullscreen", "true");
    }
}

}  // namespace wobblecrest
