// The application base of the program: the start-up sequence (environment,
// presentation, paths, runtime, launch), closing and teardown, and the hooks a
// derived application overrides. It is the main window's listener and input
// listener. Everything here runs on the UI thread.
//
// The methods are spread by concern: kiv_app.cpp (construction, start-up order,
// window notifications, teardown), kiv_app_environment.cpp (paths,
// configuration, logging), kiv_app_presentation.cpp (runtime configuration,
// graphics system, window, flag watchers), kiv_app_overlays.cpp (ImGui drawer,
// overlay binds), kiv_app_runtime.cpp (runtime construction) and
// kiv_app_launch.cpp (launch task, watcher thread, toast, input predicate).
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/first_frame_exit.h"
#include "runtime/core/runtime.h"
#include "runtime/core/runtime_config.h"
#include "runtime/filesystem/path_config.h"
#include "runtime/guest/image_info.h"
#include "runtime/logging/logging.h"
#include "runtime/ui/frame_stats.h"
#include "runtime/ui/imgui/achievement_notification_dialog.h"
#include "runtime/ui/imgui/achievements_overlay_dialog.h"
#include "runtime/ui/imgui/console_dialog.h"
#include "runtime/ui/imgui/debug_overlay_dialog.h"
#include "runtime/ui/imgui/imgui_drawer.h"
#include "runtime/ui/imgui/immediate_drawer.h"
#include "runtime/ui/imgui/settings_dialog.h"
#include "runtime/ui/imgui/style.h"
#include "runtime/ui/window.h"
#include "runtime/ui/window_listener.h"
#include "runtime/ui/windowed_app.h"

namespace wobblecrest {

class KivApp : public kiv::ui::WindowedApp,
               public kiv::ui::WindowListener,
               public kiv::ui::WindowInputListener {
public:
    using ResumeCallback = std::function<void(const kiv::PathConfig&)>;

    ~KivApp() override;

    bool OnInitialize() override;
    void OnDestroy() override;

    // Hooks for derived applications; empty unless noted.
    virtual void OnConfigureRuntime(kiv::RuntimeConfig& /*config*/) {}
    virtual void OnResolveEntryModule(std::string& /*entry_module*/) {}
    virtual void OnRuntimeReady() {}
    virtual void OnCreateDialogs(kiv::ui::ImGuiDrawer* /*imgui_drawer*/) {}
    virtual void OnDestroyDialogs() {}
    virtual void OnConfigurePaths(kiv::PathConfig& /*paths*/) {}
    virtual void OnConfigureLogging(kiv::LogConfig& /*config*/) {}
    // Returns the final paths, or nothing while the application waits (e.g. for
    // the game to be set up) and continues later through `resume`.
    virtual std::optional<kiv::PathConfig> OnFinalizePaths(const kiv::PathConfig& paths,
                                                           ResumeCallback resume);
    virtual void OnLoadFonts(ImFontAtlas& /*atlas*/) {}
    virtual void OnConfigureStyle(ImGuiStyle& /*imgui_style*/, kiv::ui::Style& /*style*/) {}
    virtual void OnEnvironmentReady() {}
    virtual void OnModuleLoaded() {}
    virtual void OnPreLaunch() {}
    // The game's main thread: created on the UI thread before it is resumed,
    // exited on the watcher thread once it has ended.
    virtual void OnGuestThreadCreated(kiv::system::XThread* /*thread*/) {}
    virtual void OnGuestThreadExited(kiv::system::XThread* /*thread*/) {}
    // The immediate drawer used when there is no graphics system; none here.
    virtual std::unique_ptr<kiv::ui::ImmediateDrawer> CreateFallbackImmediateDrawer() {
        return nullptr;
    }
    virtual void OnWindowLogicalResized(uint32_t /*width*/, uint32_t /*height*/) {}
    virtual void OnWindowResized(uint32_t /*width*/, uint32_t /*height*/) {}
    virtual bool OnWindowCloseRequested(kiv::ui::UIEvent& /*event*/) { return true; }
    virtual void OnWindowFocusChanged(bool /*focused*/) {}
    virtual void OnWindowDpiChanged(float /*scale*/) {}
    virtual void OnWindowEventA(kiv::ui::UIEvent& /*event*/) {}
    virtual void OnWindowEventB(kiv::ui::UIEvent& /*event*/) {}
    // Null when the runtime, its kernel state or either drawer is missing.
    virtual std::unique_ptr<kiv::ui::AchievementsOverlayDialog> CreateAchievementsOverlay();
    // Null when either drawer or the runtime is missing.
    virtual std::unique_ptr<kiv::ui::AchievementNotificationDialog> CreateAchievementToast();

    // The large start-up steps.
    virtual bool SetupEnvironment();
    virtual bool ConstructRuntime(const kiv::PathConfig& paths);
    virtual bool SetupPresentation();
    virtual void LaunchModule();

    // The resume callback: continues the start-up with final paths (unless closing).
    ResumeCallback MakeResumeCallback();
    // The ImGui drawer on the window, the overlay binds and the derived
    // application's dialogs. The presenter may be null.
    void SetupOverlays(kiv::ui::Presenter* presenter, kiv::ui::ImmediateDrawer* immediate_drawer);
    // Also reaches the debug overlay while it is shown.
    void SetFrameStatsProvider(std::function<kiv::ui::FrameStats()> provider);
    // Whether the game may receive controller and keyboard input now: not while
    // the window is inactive, nor while an overlay is shown and ImGui claims the
    // keyboard. Asked by the runtime's input system on the UI thread.
    bool IsInputActive();

    // The runtime could not be built or the game not loaded once the setup
    // screen had finished: the process must end with a failure code.
    bool start_failed() const { return start_failed_; }
    const kiv::PathConfig& paths() const { return paths_; }
    kiv::Runtime* runtime() const { return runtime_.get(); }
    kiv::ui::Window* window() const { return window_.get(); }
    kiv::ui::ImGuiDrawer* imgui_drawer() const { return imgui_drawer_.get(); }
    kiv::ui::ImmediateDrawer* immediate_drawer() const { return immediate_drawer_.get(); }
    kiv::ui::DebugOverlayDialog* debug_overlay() const { return debug_overlay_.get(); }
    kiv::ui::ConsoleDialog* console_dialog() const { return console_dialog_.get(); }
    kiv::ui::SettingsDialog* settings_dialog() const { return settings_dialog_.get(); }
    kiv::ui::AchievementsOverlayDialog* achievements_overlay() const {
        return achievements_overlay_.get();
    }
    const std::shared_ptr<kiv::LogCaptureSink>& log_sink() const { return log_sink_; }

    // kiv::ui::WindowListener
    void OnClosing(kiv::ui::UIEvent& event) override;
    bool OnCloseRequested(kiv::ui::UIEvent& event) override;
    void OnMonitorChanged(kiv::ui::UIEvent& event) override;
    void OnShownStateChanged(kiv::ui::UIEvent& event) override;
    void OnDpiChanged(kiv::ui::UIEvent& event) override;
    void OnResize(kiv::ui::UIEvent& event) override;
    void OnGotFocus(kiv::ui::UIEvent& event) override;
    void OnLostFocus(kiv::ui::UIEvent& event) override;
    // kiv::ui::WindowInputListener: the key binds.
    bool OnKeyDown(kiv::ui::KeyEvent& event) override;

protected:
    KivApp(kiv::ui::WindowedAppContext& app_context, std::string name,
           const PPCImageInfo& image_info, std::string positional_options_usage);

    PPCImageInfo image_info_;
    kiv::PathConfig paths_;
    kiv::RuntimeConfig runtime_config_;
    std::filesystem::path game_data_root_;
    std::filesystem::path user_data_root_;
    std::filesystem::path update_data_root_;
    std::filesystem::path cache_root_;
    std::filesystem::path metadata_root_;
    std::unique_ptr<kiv::Runtime> runtime_;
    std::unique_ptr<kiv::ui::Window> window_;
    std::thread watcher_thread_;
    // Written on the UI thread, read by the watcher thread.
    std::atomic<bool> closing_ = false;
    // Set by the watcher thread once the game's main thread has ended.
    std::atomic<bool> game_ended_ = false;
    bool start_failed_ = false;
    std::unique_ptr<kiv::ui::ImmediateDrawer> immediate_drawer_;
    std::unique_ptr<kiv::ui::ImGuiDrawer> imgui_drawer_;
    std::unique_ptr<FirstFrameExit> first_frame_exit_;  // with exit_after_first_frame
    std::shared_ptr<kiv::LogCaptureSink> log_sink_;
    // Shown while they exist.
    std::unique_ptr<kiv::ui::DebugOverlayDialog> debug_overlay_;
    std::unique_ptr<kiv::ui::ConsoleDialog> console_dialog_;
    std::unique_ptr<kiv::ui::SettingsDialog> settings_dialog_;
    std::unique_ptr<kiv::ui::AchievementsOverlayDialog> achievements_overlay_;
    std::shared_ptr<kiv::ui::AchievementNotificationDialog> achievement_toast_;
    uint64_t achievement_callback_id_ = 0;
    std::function<kiv::ui::FrameStats()> frame_stats_provider_;
    std::filesystem::path config_path_;

private:
    // Terminates the title and ends the process at once: the game's threads
    // cannot be stopped, so no teardown may wait on them.
    [[noreturn]] void TerminateAndExit();
    // The runtime configuration's plugin name, factories and kernel initialiser.
    void FillRuntimeConfig(kiv::RuntimeConfig& config);
    void RunLaunchTask();
    void RegisterOverlayBinds();
    void RegisterWindowFlagWatchers();
    void UnregisterWindowFlagWatchers();
    // Change callbacks of the window's runtime flags; removed in OnDestroy so
    // that no late flag change reaches a destroyed application.
    std::vector<uint64_t> flag_callback_ids_;
};

// UTF-8 text of a path, for logs and messages.
std::string PathToUtf8(const std::filesystem::path& path);

}  // namespace wobblecrest
