// The application base of the program: the start-up sequence (environment,
// presentation, paths, runtime, launch), closing and teardown, and the hooks a
// derived application overrides. It is the main window's listener and input
// listener. Everything here runs on the UI thread.
//
// The methods are spread by concern: kiv_app.cpp (construction, start-up order,
// window notifications, teardown), kiv_app_environment.cpp (paths,
// configuration, logging), kiv_app_presentation.cpp (window and flag
// watchers), kiv_app_runtime.cpp (runtime construction and module launch).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "runtime/filesystem/path_config.h"
#include "runtime/logging/logging.h"
#include "runtime/ui/frame_stats.h"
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
    virtual void OnResolveEntryModule(std::string& /*entry_module*/) {}
    virtual void OnRuntimeReady() {}
    virtual void OnDestroyDialogs() {}
    virtual void OnConfigurePaths(kiv::PathConfig& /*paths*/) {}
    virtual void OnConfigureLogging(kiv::LogConfig& /*config*/) {}
    // Returns the final paths, or nothing while the application waits (e.g. for
    // the game to be set up) and continues later through `resume`.
    virtual std::optional<kiv::PathConfig> OnFinalizePaths(const kiv::PathConfig& paths,
                                                           ResumeCallback resume);
    virtual void OnEnvironmentReady() {}
    virtual void OnModuleLoaded() {}
    virtual void OnPreLaunch() {}
    virtual void OnWindowLogicalResized(uint32_t /*width*/, uint32_t /*height*/) {}
    virtual void OnWindowResized(uint32_t /*width*/, uint32_t /*height*/) {}
    virtual bool OnWindowCloseRequested(kiv::ui::UIEvent& /*event*/) { return true; }
    virtual void OnWindowFocusChanged(bool /*focused*/) {}
    virtual void OnWindowDpiChanged(float /*scale*/) {}
    virtual void OnWindowEventA(kiv::ui::UIEvent& /*event*/) {}
    virtual void OnWindowEventB(kiv::ui::UIEvent& /*event*/) {}

    // The large start-up steps.
    virtual bool SetupEnvironment();
    virtual bool ConstructRuntime(const kiv::PathConfig& paths);
    virtual bool SetupPresentation();
    virtual void LaunchModule();

    // The resume callback: continues the start-up with final paths (unless closing).
    ResumeCallback MakeResumeCallback();
    void SetFrameStatsProvider(std::function<kiv::ui::FrameStats()> provider);

    const kiv::PathConfig& paths() const { return paths_; }
    kiv::ui::Window* window() const { return window_.get(); }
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
           std::string positional_options_usage);

    kiv::PathConfig paths_;
    std::filesystem::path game_data_root_;
    std::filesystem::path user_data_root_;
    std::filesystem::path update_data_root_;
    std::filesystem::path cache_root_;
    std::filesystem::path metadata_root_;
    std::unique_ptr<kiv::ui::Window> window_;
    std::thread watcher_thread_;
    bool closing_ = false;
    std::shared_ptr<kiv::LogCaptureSink> log_sink_;
    std::function<kiv::ui::FrameStats()> frame_stats_provider_;
    std::filesystem::path config_path_;

private:
    void RegisterWindowFlagWatchers();
    void UnregisterWindowFlagWatchers();
    // Change callbacks of the window's runtime flags; removed in OnDestroy so
    // that no late flag change reaches a destroyed application.
    std::vector<uint64_t> flag_callback_ids_;
};

// UTF-8 text of a path, for logs and messages.
std::string PathToUtf8(const std::filesystem::path& path);

}  // namespace wobblecrest
