// ConstructRuntime: checks of the final paths, the runtime with the image
// description and the prepared configuration, and the entry module.
#include <fmt/format.h>

#include <string>

#include "host/entry_module_path.h"
#include "host/host_constants.h"
#include "host/kiv_app.h"
#include "platform/d3d/device.h"
#include "platform/xapi/input/input_wiring.h"
#include "runtime/core/core_constants.h"
#include "runtime/input/input_system.h"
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

// A path whose status cannot be read (a symlink loop, a name too long) is as
// unusable as a missing one: it fails the check instead of ending the process.
bool IsDirectory(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}
bool IsRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}
}  // namespace

bool KivApp::ConstructRuntime(const kiv::PathConfig& paths) {
    if (paths.game_data_root.empty()) {
        return FailWithMessage("--game_data_root was not provided.");
    }
    if (!IsDirectory(paths.game_data_root)) {
        return FailWithMessage(
            fmt::format("--game_data_root does not exist: {}", PathToUtf8(paths.game_data_root)));
    }
    game_data_root_ = paths.game_data_root;
    user_data_root_ = paths.user_data_root;
    update_data_root_ = paths.update_data_root;
    cache_root_ = paths.cache_root;
    metadata_root_ = paths.metadata_root;

    runtime_ = std::make_unique<kiv::Runtime>(game_data_root_, user_data_root_, update_data_root_,
                                              cache_root_, metadata_root_);
    runtime_->set_app_context(&app_context());
    runtime_->set_window(window_.get());
    runtime_->set_imgui_drawer(imgui_drawer_.get());
    uint32_t status = runtime_->Setup(image_info_, std::move(runtime_config_));
    if (!kiv::StatusSucceeded(status)) {
        KIV_LOG(kCore, spdlog::level::err, "Runtime setup failed: {:08X}", status);
        return false;
    }
    // The game's device draws through this graphics system (none: headless).
    d3d::SetGraphicsSystem(runtime_->graphics_system());
    kiv::input::InputSystem* input = runtime_->input_system();
    // The game's controller queries read this input system (none: no pads).
    xapi::SetInputSystem(input);
    if (window_ && input) input->AttachWindow(window_.get());
    if (image_info_.post_setup) image_info_.post_setup(runtime_->kernel_state());
    if (input) input->SetActiveCallback([this] { return IsInputActive(); });

    std::string entry_module(constants::kEntryModulePath);
    OnResolveEntryModule(entry_module);
    std::filesystem::path entry_file = paths.game_data_root / RelativeEntryModulePath(entry_module);
    if (!IsRegularFile(entry_file)) {
        return FailWithMessage(fmt::format("Entrypoint XEX not found: {}", PathToUtf8(entry_file)));
    }
    status = runtime_->LoadXexImage(entry_module);
    if (!kiv::StatusSucceeded(status)) {
        return FailWithMessage(
            fmt::format("Failed to load XEX ({}): {:08X}", entry_module, status));
    }
    OnModuleLoaded();
    if (image_info_.init_guest_heap) {
        // This runtime has no guest C-runtime heap to set up: an image that
        // asks for one cannot run.
        KIV_LOG(kCore, spdlog::level::err, "Failed to initialize kivcrt heap");
        return false;
    }
    OnRuntimeReady();
    return true;
}

}  // namespace wobblecrest
