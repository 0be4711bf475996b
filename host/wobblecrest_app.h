// The program's application: KivApp with the game folder beside the program,
// the cache beside the program, the launcher's full-screen mode, the default
// GPU plugin, the frame counter overlay, the full-screen key and the setup
// screen that unpacks the user's copy on the first start.
#pragma once

#include <filesystem>
#include <memory>

#include "host/fps_overlay.h"
#include "host/kiv_app.h"
#include "host/setup/setup_dialog.h"

namespace wobblecrest {

class WobblecrestApp : public KivApp {
public:
    explicit WobblecrestApp(kiv::ui::WindowedAppContext& app_context);
    ~WobblecrestApp() override;

    // Fails start-up when the game is not set up and cannot be without a screen.
    bool OnInitialize() override;

    void OnCreateDialogs(kiv::ui::ImGuiDrawer* imgui_drawer) override;
    void OnDestroyDialogs() override;

    void OnConfigurePaths(kiv::PathConfig& paths) override;
    std::optional<kiv::PathConfig> OnFinalizePaths(const kiv::PathConfig& paths,
                                                   ResumeCallback resume) override;
    void OnEnvironmentReady() override;

    // A file dropped on the window starts the setup while the screen waits for
    // a choice or shows an error; ignored otherwise.
    void OnFileDrop(kiv::ui::FileDropEvent& event) override;
    void OnFileDropped(const std::filesystem::path& path);

    FpsOverlay* fps_overlay() const { return fps_overlay_.get(); }
    SetupDialog* setup_dialog() const { return setup_dialog_.get(); }

private:
    void ShowSetupScreen(const kiv::PathConfig& paths, ResumeCallback resume);
    // Without an ImGui drawer: unpacks the flag `game` on this thread.
    std::optional<kiv::PathConfig> SetupWithoutScreen(const kiv::PathConfig& paths);

    std::unique_ptr<FpsOverlay> fps_overlay_;
    std::unique_ptr<SetupDialog> setup_dialog_;
    bool setup_impossible_ = false;
};

// The application for this process. Launcher mode (the flag `prepare`) never
// gets here: main runs it before SDL starts.
std::unique_ptr<KivApp> CreateApp(kiv::ui::WindowedAppContext& app_context);

}  // namespace wobblecrest
