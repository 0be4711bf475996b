// ConstructRuntime and LaunchModule: checks of the final paths, the entry
// module, and the launch task on the UI thread.
#include <fmt/format.h>

#include <string>

#include "host/entry_module_path.h"
#include "host/host_constants.h"
#include "host/kiv_app.h"
#include "runtime/ui/message_box.h"

namespace wobblecrest {

namespace {
kiv::LogCategory kCore("core");

// Errors the user can act on: logged and shown.
bool FailWithMessage(const std::string& message) {
    KIV_LOG(kCore, spdlog::level::err, "{}", message);
    kiv::ui::ShowSimpleMessageBox(kiv::ui::kMessageBoxError, message);
    return false;
}
}  // namespace

bool KivApp::ConstructRuntime(const kiv::PathConfig& paths) {
    if (paths.game_data_root.empty()) {
        return FailWithMessage("--game_data_root was not provided.");
    }
    if (!std::filesystem::is_directory(paths.game_data_root)) {
        return FailWithMessage(
            fmt::format("--game_data_root does not exist: {}", PathToUtf8(paths.game_data_root)));
    }
    game_data_root_ = paths.game_data_root;
    user_data_root_ = paths.user_data_root;
    update_data_root_ = paths.update_data_root;
    cache_root_ = paths.cache_root;
    metadata_root_ = paths.metadata_root;

    // TODO(runtime): create kiv::Runtime with the five roots, hand it the app
    // context, window and drawer, Runtime::Setup, attach input, post_setup.

    std::string entry_module(constants::kEntryModulePath);
    OnResolveEntryModule(entry_module);
    std::filesystem::path entry_file = paths.game_data_root / RelativeEntryModulePath(entry_module);
    if (!std::filesystem::is_regular_file(entry_file)) {
        return FailWithMessage(fmt::format("Entrypoint XEX not found: {}", PathToUtf8(entry_file)));
    }

    // TODO(runtime): Runtime::LoadXexImage(entry_module), OnModuleLoaded, the
    // guest heap, OnRuntimeReady. Until the runtime exists the game cannot run.
    KIV_LOG(kCore, spdlog::level::err, "{}",
            "Cannot start the game: this build has no runtime to run it");
    return false;
}

void KivApp::LaunchModule() {
    app_context().CallInUIThreadDeferred([this] {
        OnPreLaunch();
        // TODO(runtime): the achievement toast and its callback, then
        // Runtime::PrepareModuleLaunch, shader storage, resume and the watcher.
        // Without a runtime there is no main thread to launch.
        KIV_LOG(kCore, spdlog::level::err, "Failed to launch module");
        app_context().QuitFromUIThread();
    });
}

}  // namespace wobblecrest
