// The "xenos" graphics system: OpenGL 3.3 core through SDL2. SetupPresentation
// asks the app context for OpenGL windows and sets the context attributes;
// the presenter (GLPresenter) and the immediate drawer (GLImmediateDrawer)
// then work on the window the host creates. The flag `vsync` is followed at
// run time: a change is applied on the UI thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "runtime/gpu/graphics_system.h"

namespace kiv::gpu {

class GLPresenter;

class XenosGraphicsSystem final : public GraphicsSystem {
public:
    XenosGraphicsSystem();
    ~XenosGraphicsSystem() override;

    std::string_view name() const override;
    uint32_t SetupPresentation(ui::WindowedAppContext& app_context) override;
    ui::Presenter* presenter() override;
    std::unique_ptr<ui::ImmediateDrawer> CreateImmediateDrawer() override;
    bool InitializeShaderStorage(const std::filesystem::path& cache_root, uint32_t title_id,
                                 bool blocking) override;
    const std::filesystem::path& shader_storage_path() const override;
    GuestOutput* guest_output() override;

private:
    // Reached by posted tasks through a weak reference, so a task that runs
    // after the system is gone does nothing.
    struct Shared {
        ui::WindowedAppContext* app_context = nullptr;
        std::unique_ptr<GLPresenter> presenter;
    };
    std::shared_ptr<Shared> shared_;
    uint64_t vsync_callback_id_ = 0;
    std::filesystem::path shader_storage_path_;
};

}  // namespace kiv::gpu
