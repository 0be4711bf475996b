#include "runtime/gpu/xenos_graphics_system.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <atomic>
#include <system_error>

#include "runtime/cvar/cvar.h"
#include "runtime/gpu/gl_immediate_drawer.h"
#include "runtime/gpu/gl_presenter.h"
#include "runtime/gpu/gpu_constants.h"
#include "runtime/logging/logging.h"
#include "runtime/ui/sdl_app_context.h"

KIV_DEFINE_bool(vsync, true, "Wait for the display's vertical blank when presenting", "GPU");

namespace kiv::gpu {
namespace {

kiv::LogCategory kGpuLog("gpu");

bool SetGLAttributes() {
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_MAJOR_VERSION, kGLMajorVersion},
        {SDL_GL_CONTEXT_MINOR_VERSION, kGLMinorVersion},
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE},
        {SDL_GL_DOUBLEBUFFER, 1},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_ALPHA_SIZE, 8},
        {SDL_GL_DEPTH_SIZE, 0},
        {SDL_GL_STENCIL_SIZE, 0},
    };
    for (const auto& [attribute, value] : attributes) {
        if (SDL_GL_SetAttribute(attribute, value) != 0) {
            KIV_LOG(kGpuLog, spdlog::level::err, "SDL_GL_SetAttribute({}) failed: {}",
                    static_cast<int>(attribute), SDL_GetError());
            return false;
        }
    }
    return true;
}

}  // namespace

XenosGraphicsSystem::XenosGraphicsSystem() : shared_(std::make_shared<Shared>()) {}

XenosGraphicsSystem::~XenosGraphicsSystem() {
    kiv::cvar::UnregisterChangeCallback(vsync_callback_id_);
}

std::string_view XenosGraphicsSystem::name() const { return kXenosPluginName; }

uint32_t XenosGraphicsSystem::SetupPresentation(ui::WindowedAppContext& app_context) {
    auto* sdl_context = dynamic_cast<ui::SDLWindowedAppContext*>(&app_context);
    if (sdl_context == nullptr) {
        KIV_LOG(kGpuLog, spdlog::level::err, "The xenos presenter needs an SDL app context");
        return kStatusNotSupported;
    }
    if (!SetGLAttributes()) {
        return kStatusUnsuccessful;
    }
    sdl_context->AddWindowFlags(SDL_WINDOW_OPENGL);
    shared_->app_context = &app_context;

    // The present thread wakes the UI loop once per burst of frames rather
    // than posting a task for every frame.
    auto wake_pending = std::make_shared<std::atomic<bool>>(false);
    std::weak_ptr<Shared> weak = shared_;
    shared_->presenter = std::make_unique<GLPresenter>(FLAGS_vsync, [weak, wake_pending] {
        std::shared_ptr<Shared> shared = weak.lock();
        if (shared && !wake_pending->exchange(true)) {
            shared->app_context->CallInUIThread([wake_pending] { wake_pending->store(false); });
        }
    });

    if (vsync_callback_id_ == 0) {
        vsync_callback_id_ =
            kiv::cvar::RegisterChangeCallback("vsync", [weak](std::string_view, std::string_view) {
                std::shared_ptr<Shared> shared = weak.lock();
                if (!shared) {
                    return;
                }
                shared->app_context->CallInUIThread([weak] {
                    if (std::shared_ptr<Shared> alive = weak.lock(); alive && alive->presenter) {
                        alive->presenter->SetVsync(FLAGS_vsync);
                    }
                });
            });
    }
    return kStatusSuccess;
}

ui::Presenter* XenosGraphicsSystem::presenter() { return shared_->presenter.get(); }

std::unique_ptr<ui::ImmediateDrawer> XenosGraphicsSystem::CreateImmediateDrawer() {
    return std::make_unique<GLImmediateDrawer>();
}

bool XenosGraphicsSystem::InitializeShaderStorage(const std::filesystem::path& cache_root,
                                                  uint32_t title_id, bool /*blocking*/) {
    const std::filesystem::path path =
        cache_root / kShaderStorageFolder / fmt::format("{:08X}", title_id);
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        KIV_LOG(kGpuLog, spdlog::level::err, "Cannot create shader storage {}: {}", path.string(),
                error.message());
        return false;
    }
    shader_storage_path_ = path;
    KIV_LOG(kGpuLog, spdlog::level::info, "Shader storage: {}", path.string());
    return true;
}

const std::filesystem::path& XenosGraphicsSystem::shader_storage_path() const {
    return shader_storage_path_;
}

GuestOutput* XenosGraphicsSystem::guest_output() {
    return shared_->presenter ? &shared_->presenter->guest_output() : nullptr;
}

}  // namespace kiv::gpu
