#include "host/setup/setup_dialog.h"

#include <cstdlib>
#include <exception>
#include <filesystem>

#include "host/package/game_setup.h"
#include "host/setup/path_picker.h"
#include "host/setup/setup_constants.h"
#include "host/setup/setup_fonts.h"
#include "host/setup/setup_icon.h"
#include "host/setup/setup_layout.h"

namespace wobblecrest {

namespace {

// Where the in-screen browser starts: the user's home folder.
std::filesystem::path BrowserStartFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && std::filesystem::path(home).is_absolute()) {
        return home;
    }
    return "/";
}

}  // namespace

SetupActions DefaultSetupActions() { return SetupActions{SetupGame, HasDesktopPicker, PickPath}; }

SetupDialog::SetupDialog(kiv::ui::ImGuiDrawer* imgui_drawer,
                         kiv::ui::ImmediateDrawer* immediate_drawer, PostFunction post,
                         Task on_continue, Task quit, SetupActions actions)
    : kiv::ui::ImGuiDialog(imgui_drawer),
      post_(std::move(post)),
      continue_(std::move(on_continue)),
      quit_(std::move(quit)),
      actions_(std::move(actions)) {
    if (imgui_drawer != nullptr) AddUiFonts(*imgui_drawer);
    if (immediate_drawer != nullptr) {
        const std::vector<uint8_t> icon = MakeProgramIcon();
        icon_texture_ = immediate_drawer->CreateTexture(setup::kIconSize, setup::kIconSize,
                                                        kiv::ui::ImmediateTextureFilter::kLinear,
                                                        false, icon.data());
    }
}

SetupDialog::~SetupDialog() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

void SetupDialog::Start(const std::string& path) {
    const SetupState current = state();
    if (current == SetupState::kWorking || current == SetupState::kDone) {
        return;
    }
    if (worker_.joinable()) {
        worker_.join();
    }
    {
        std::lock_guard<std::mutex> guard(lock_);
        current_file_.clear();
        error_.clear();
        source_name_ = setup::SourceNameOf(path);
    }
    bytes_done_ = 0;
    bytes_total_ = 0;
    state_ = static_cast<int32_t>(SetupState::kWorking);
    worker_ = std::thread([this, path] { RunWorker(path); });
}

void SetupDialog::RunWorker(const std::string& path) {
    std::string error;
    const PackageProgress progress = [this](uint64_t done, uint64_t total,
                                            const std::string& name) {
        bytes_done_ = done;
        bytes_total_ = total;
        std::lock_guard<std::mutex> guard(lock_);
        current_file_ = name;
    };
    // An exception must not leave the thread (that ends the process); it fails
    // the unpack like any other error, so the user can try again.
    bool ok = false;
    try {
        ok = actions_.unpack(path, progress, error);
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = setup::kUnpackFailed;
    }
    if (ok) {
        state_ = static_cast<int32_t>(SetupState::kDone);
        return;
    }
    std::lock_guard<std::mutex> guard(lock_);
    error_ = error;
    state_ = static_cast<int32_t>(SetupState::kFailed);
}

void SetupDialog::Pick(bool folder) {
    if (!actions_.has_picker()) {
        browser_.Open(folder, BrowserStartFolder());
        return;
    }
    // The chooser waits for the user; it runs between frames, not inside one.
    std::weak_ptr<SetupDialog*> weak = self_;
    post_([weak, folder] {
        const std::shared_ptr<SetupDialog*> self = weak.lock();
        if (!self) {
            return;
        }
        const std::string path = (*self)->actions_.pick(folder);
        if (!path.empty()) {
            (*self)->Start(path);
        }
    });
}

std::string SetupDialog::current_file() const {
    std::lock_guard<std::mutex> guard(lock_);
    return current_file_;
}

std::string SetupDialog::source_name() const {
    std::lock_guard<std::mutex> guard(lock_);
    return source_name_;
}

std::string SetupDialog::error() const {
    std::lock_guard<std::mutex> guard(lock_);
    return error_;
}

}  // namespace wobblecrest
