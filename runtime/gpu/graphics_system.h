// A GPU emulation plugin as the host and the runtime see it. The host calls,
// on the UI thread and in this order: SetupPresentation (before the window
// exists), presenter() and CreateImmediateDrawer() (when it sets up the
// drawers), and after the title is known InitializeShaderStorage. The console
// graphics library reaches the picture through guest_output().
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace kiv::ui {
class ImmediateDrawer;
class Presenter;
class WindowedAppContext;
}  // namespace kiv::ui

namespace kiv::gpu {

class GuestOutput;

class GraphicsSystem {
public:
    virtual ~GraphicsSystem() = default;

    virtual std::string_view name() const = 0;

    // Prepares the app context so that windows can be presented to (window
    // flags, context attributes). Status: success below 0x40000000.
    virtual uint32_t SetupPresentation(ui::WindowedAppContext& app_context) = 0;

    // The presenter the host gives the window; null before SetupPresentation
    // succeeded. Owned by the graphics system.
    virtual ui::Presenter* presenter() = 0;

    // The immediate-drawer factory; null when the system has none.
    virtual std::unique_ptr<ui::ImmediateDrawer> CreateImmediateDrawer() = 0;

    // Creates <cache_root>/shaders/<title id> for the graphics library's shader
    // cache. Always synchronous here: nothing is loaded in the background, so
    // `blocking` changes nothing. False when the folder cannot be made.
    virtual bool InitializeShaderStorage(const std::filesystem::path& cache_root, uint32_t title_id,
                                         bool blocking) = 0;
    // The folder made by InitializeShaderStorage; empty before.
    virtual const std::filesystem::path& shader_storage_path() const = 0;

    // Where the game's present thread hands over its frames; null before
    // SetupPresentation succeeded.
    virtual GuestOutput* guest_output() = 0;
};

}  // namespace kiv::gpu
