// The runtime object the host builds once the game's folders are known:
//
//   kiv::Runtime runtime(game_data, user_data, update_data, cache, metadata);
//   runtime.set_app_context(&context);             // and window, ImGui drawer
//   uint32_t status = runtime.Setup(image_info, std::move(config));
//   status = runtime.LoadXexImage("game:\\default.xex");
//   auto thread = runtime.PrepareModuleLaunch();   // suspended
//   thread->Resume();
//
// Statuses follow the console's convention (core_constants.h). The game's
// threads must have ended before the runtime is destroyed: their stacks and
// memory belong to it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/core/function_dispatcher.h"
#include "runtime/core/kernel_state.h"
#include "runtime/core/runtime_config.h"
#include "runtime/guest/guest_memory.h"
#include "runtime/guest/image_info.h"
#include "runtime/kernel/xthread.h"

namespace kiv {

namespace ui {
class ImGuiDrawer;
class Window;
class WindowedAppContext;
}  // namespace ui

class Runtime {
public:
    Runtime(std::filesystem::path game_data_root, std::filesystem::path user_data_root,
            std::filesystem::path update_data_root, std::filesystem::path cache_root,
            std::filesystem::path metadata_root);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // References the host gives and takes back (null clears); not owned.
    void set_app_context(ui::WindowedAppContext* app_context) { app_context_ = app_context; }
    void set_window(ui::Window* window) { window_ = window; }
    void set_imgui_drawer(ui::ImGuiDrawer* imgui_drawer) { imgui_drawer_ = imgui_drawer; }
    ui::WindowedAppContext* app_context() const { return app_context_; }
    ui::Window* window() const { return window_; }
    ui::ImGuiDrawer* imgui_drawer() const { return imgui_drawer_; }

    // Once: checks the image description, reserves guest memory, registers the
    // function table and fills the indirect-call table, creates the kernel
    // state, takes the graphics system, creates the audio and input systems
    // through the factories (a factory that gives nothing leaves that system
    // absent) and runs the kernel initialiser.
    uint32_t Setup(const PPCImageInfo& image_info, RuntimeConfig&& config);

    // Reads the executable image at a "game:\..." or "d:\..." path, loads its
    // body at its image base when it is stored plain, and records its title id
    // and entry point in the kernel state. Nothing from the file is run.
    uint32_t LoadXexImage(std::string_view guest_path);

    // The game's main thread, suspended, starting at the host function that the
    // function table gives for the image's entry point; null without a loaded
    // image, without that function, once the title is terminated, or when no
    // guest stack is left.
    kernel::object_ref<system::XThread> PrepareModuleLaunch();

    kernel::KernelState* kernel_state() const { return kernel_state_.get(); }
    gpu::GraphicsSystem* graphics_system() const { return graphics_system_.get(); }
    audio::AudioSystem* audio_system() const { return audio_system_.get(); }
    input::InputSystem* input_system() const { return input_system_.get(); }
    FunctionDispatcher* function_dispatcher() const { return dispatcher_.get(); }
    uint8_t* memory_base() const { return memory_ ? memory_->base() : nullptr; }
    const std::string& gpu_plugin() const { return gpu_plugin_; }

    const std::filesystem::path& game_data_root() const { return game_data_root_; }
    const std::filesystem::path& user_data_root() const { return user_data_root_; }
    const std::filesystem::path& update_data_root() const { return update_data_root_; }
    const std::filesystem::path& cache_root() const { return cache_root_; }
    const std::filesystem::path& metadata_root() const { return metadata_root_; }

private:
    const std::filesystem::path game_data_root_;
    const std::filesystem::path user_data_root_;
    const std::filesystem::path update_data_root_;
    const std::filesystem::path cache_root_;
    const std::filesystem::path metadata_root_;

    ui::WindowedAppContext* app_context_ = nullptr;
    ui::Window* window_ = nullptr;
    ui::ImGuiDrawer* imgui_drawer_ = nullptr;

    bool set_up_ = false;
    PPCImageInfo image_info_{};
    std::string gpu_plugin_;
    // Destroyed in reverse: the systems go before the kernel state and memory.
    std::unique_ptr<guest::GuestMemory> memory_;
    std::unique_ptr<FunctionDispatcher> dispatcher_;
    std::unique_ptr<kernel::KernelState> kernel_state_;
    std::unique_ptr<gpu::GraphicsSystem> graphics_system_;
    std::shared_ptr<audio::AudioSystem> audio_system_;
    std::shared_ptr<input::InputSystem> input_system_;
};

}  // namespace kiv
