// The first start: the setup screen that unpacks the user's copy into the game
// folder beside the program and then continues the start-up, the file dropped
// on it, and the unpack without a screen when there is no graphics system.
#include <fmt/format.h>

#include <string>

#include "host/host_constants.h"
#include "host/package/game_folder.h"
#include "host/package/game_setup.h"
#include "host/program_flags.h"
#include "host/wobblecrest_app.h"
#include "runtime/ui/message_box.h"

namespace wobblecrest {

namespace {
kiv::LogCategory kCore("core");
}

bool WobblecrestApp::OnInitialize() {
    if (!KivApp::OnInitialize()) return false;
    return !setup_impossible_;
}

std::optional<kiv::PathConfig> WobblecrestApp::OnFinalizePaths(const kiv::PathConfig& paths,
                                                               ResumeCallback resume) {
    if (window_) window_->SetTitle(constants::kWindowTitle);
    kiv::PathConfig final_paths = paths;
    if (IsGameInstalled()) {
        // The unpacked game beside the program wins over a root given by flag.
        final_paths.game_data_root = GetGameFolder();
        return final_paths;
    }
    if (!imgui_drawer_) return SetupWithoutScreen(final_paths);
    ShowSetupScreen(final_paths, std::move(resume));
    return std::nullopt;
}

void WobblecrestApp::ShowSetupScreen(const kiv::PathConfig& paths, ResumeCallback resume) {
    const bool left_fullscreen = window_ && window_->IsFullscreen();
    if (left_fullscreen) window_->SetFullscreen(false);
    auto post = [this](SetupDialog::Task task) {
        app_context().CallInUIThreadDeferred(std::move(task));
    };
    auto on_continue = [this, paths, left_fullscreen, resume = std::move(resume)] {
        kiv::PathConfig final_paths = paths;
        final_paths.game_data_root = GetGameFolder();
        if (left_fullscreen && window_) window_->SetFullscreen(true);
        // The screen is still drawing this frame's caller; it goes on a later turn.
        app_context().CallInUIThreadDeferred([this] { setup_dialog_.reset(); });
        resume(final_paths);
    };
    auto quit = [this] { app_context().QuitFromUIThread(); };
    setup_dialog_.reset();
    setup_dialog_ =
        std::make_unique<SetupDialog>(imgui_drawer_.get(), immediate_drawer_.get(), std::move(post),
                                      std::move(on_continue), std::move(quit));
    if (!FLAGS_game.empty()) setup_dialog_->Start(FLAGS_game);
}

std::optional<kiv::PathConfig> WobblecrestApp::SetupWithoutScreen(const kiv::PathConfig& paths) {
    const std::string folder = PathToUtf8(GetGameFolder());
    if (FLAGS_game.empty()) {
        const std::string message = fmt::format(
            "The game is not set up yet: {} holds no default.xex, and without a graphics system "
            "there is no setup screen. Start the program once with --game=PATH (your copy's "
            "package, or a folder that holds it) to set it up.",
            folder);
        KIV_LOG(kCore, spdlog::level::err, "{}", message);
        kiv::ui::ShowSimpleMessageBox(kiv::ui::kMessageBoxError, message);
        setup_impossible_ = true;
        return std::nullopt;
    }
    KIV_LOG(kCore, spdlog::level::info, "Setting up the game from {}", FLAGS_game);
    int logged = -1;
    const PackageProgress progress = [&logged](uint64_t done, uint64_t total,
                                               const std::string& name) {
        const int percent = total == 0 ? 0 : static_cast<int>(done * 100 / total);
        const int step = percent - percent % constants::kHeadlessSetupProgressStep;
        if (step <= logged) return;
        logged = step;
        KIV_LOG(kCore, spdlog::level::info, "Unpacking: {}% ({})", step, name);
    };
    std::string error;
    if (!SetupGame(FLAGS_game, progress, error)) {
        const std::string message = fmt::format("Setting up the game failed: {}", error);
        KIV_LOG(kCore, spdlog::level::err, "{}", message);
        kiv::ui::ShowSimpleMessageBox(kiv::ui::kMessageBoxError, message);
        setup_impossible_ = true;
        return std::nullopt;
    }
    KIV_LOG(kCore, spdlog::level::info, "The game is set up in {}", folder);
    kiv::PathConfig final_paths = paths;
    final_paths.game_data_root = GetGameFolder();
    return final_paths;
}

void WobblecrestApp::OnFileDrop(kiv::ui::FileDropEvent& event) { OnFileDropped(event.path()); }

void WobblecrestApp::OnFileDropped(const std::filesystem::path& path) {
    // Start itself ignores a path while unpacking or once done.
    if (setup_dialog_) setup_dialog_->Start(PathToUtf8(path));
}

}  // namespace wobblecrest
