// The first-run setup screen: a full-window ImGui dialog that asks for the
// user's package (or a folder holding it), unpacks it on a worker thread while
// showing progress, shows the error when that fails and, once the game folder
// is ready, posts the application's continue function exactly once.
//
// Everything but the worker runs on the UI thread. The application creates
// the dialog with three functions: post (hands a task to a later UI loop
// turn), continue and quit; it forwards a file dropped on the window to Start
// while the state is Idle or Failed, and deletes the dialog some time after
// continue ran. The destructor waits for a running unpack.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "host/package/package_extract.h"
#include "host/setup/file_browser.h"
#include "runtime/ui/imgui/imgui_dialog.h"
#include "runtime/ui/imgui/immediate_drawer.h"

namespace wobblecrest {

enum class SetupState : int32_t { kIdle = 0, kWorking = 1, kFailed = 2, kDone = 3 };

// The work the screen hands off. The program uses SetupGame and the desktop
// chooser; tests put their own in.
struct SetupActions {
    // Runs on the worker thread: path (UTF-8), progress, error out.
    std::function<bool(const std::string&, const PackageProgress&, std::string&)> unpack;
    // Whether a desktop chooser exists; without one the screen browses in itself.
    std::function<bool()> has_picker;
    // Shows the desktop chooser (UI thread); empty on cancel.
    std::function<std::string(bool folder)> pick;
};
SetupActions DefaultSetupActions();

class SetupDialog final : public kiv::ui::ImGuiDialog {
public:
    using Task = std::function<void()>;
    using PostFunction = std::function<void(Task)>;

    SetupDialog(kiv::ui::ImGuiDrawer* imgui_drawer, kiv::ui::ImmediateDrawer* immediate_drawer,
                PostFunction post, Task on_continue, Task quit,
                SetupActions actions = DefaultSetupActions());
    ~SetupDialog() override;

    // Starts unpacking `path` (UTF-8) in Idle and Failed; ignored otherwise.
    void Start(const std::string& path);

    SetupState state() const { return static_cast<SetupState>(state_.load()); }
    uint64_t bytes_done() const { return bytes_done_.load(); }
    uint64_t bytes_total() const { return bytes_total_.load(); }
    std::string current_file() const;
    std::string source_name() const;
    std::string error() const;
    const FileBrowser& browser() const { return browser_; }

protected:
    void OnDraw(ImGuiIO& io) override;

private:
    void Pick(bool folder);
    void RunWorker(const std::string& path);

    // Parts of the frame (setup_dialog_draw.cpp, setup_dialog_panel.cpp).
    void DrawHeader(ImDrawList* draw_list, float width);
    void DrawFooter(ImDrawList* draw_list, float width, float height);
    void DrawLeftColumn(ImDrawList* draw_list, float left, float top, SetupState state);
    void DrawPanel(ImDrawList* draw_list, float left, float top, float width, SetupState state);
    float DrawChoosePanel(ImDrawList* draw_list, float x0, float y, float w, SetupState state);
    float DrawProgressPanel(ImDrawList* draw_list, float x0, float y, float w, SetupState state);
    ImTextureID IconTextureId() const;

    PostFunction post_;
    Task continue_;
    Task quit_;
    SetupActions actions_;
    std::unique_ptr<kiv::ui::ImmediateTexture> icon_texture_;
    std::thread worker_;
    std::atomic<int32_t> state_{static_cast<int32_t>(SetupState::kIdle)};
    std::atomic<uint64_t> bytes_done_{0};
    std::atomic<uint64_t> bytes_total_{0};
    mutable std::mutex lock_;
    std::string current_file_;
    std::string source_name_;
    std::string error_;
    bool continue_posted_ = false;
    FileBrowser browser_;
    // Tasks handed to post hold a weak reference, so one that runs after the
    // dialog is gone does nothing.
    std::shared_ptr<SetupDialog*> self_ = std::make_shared<SetupDialog*>(this);
};

}  // namespace wobblecrest
