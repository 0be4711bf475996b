// The program's application: KivApp with the game folder beside the program,
// the cache beside the program, the launcher's full-screen mode, the default
// GPU plugin, the frame counter overlay and the full-screen key.
#pragma once

#include <memory>

#include "host/fps_overlay.h"
#include "host/kiv_app.h"

namespace wobblecrest {

class WobblecrestApp : public KivApp {
public:
    explicit WobblecrestApp(kiv::ui::WindowedAppContext& app_context);
    ~WobblecrestApp() override;

    void OnCreateDialogs(kiv::ui::ImGuiDrawer* imgui_drawer) override;
    void OnDestroyDialogs() override;

    void OnConfigurePaths(kiv::PathConfig& paths) override;
    std::optional<kiv::PathConfig> OnFinalizePaths(const kiv::PathConfig& paths,
                                                   ResumeCallback resume) override;
    void OnEnvironmentReady() override;

    FpsOverlay* fps_overlay() const { return fps_overlay_.get(); }

private:
    std::unique_ptr<FpsOverlay> fps_overlay_;
};

// The application for this process. With the flag `prepare` it runs launcher
// mode instead and ends the process with its exit code; no window is made.
std::unique_ptr<kiv::ui::WindowedApp> CreateApp(kiv::ui::WindowedAppContext& app_context);

}  // namespace wobblecrest
