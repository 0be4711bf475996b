// LaunchModule: the launch task on the UI thread, the watcher thread that
// waits for the game's main thread, the achievement toast and the predicate
// that tells the input system whether the game may receive input.
#include <memory>

#include "host/kiv_app.h"
#include "runtime/core/core_constants.h"

namespace wobblecrest {

namespace {
kiv::LogCategory kCore("core");
}

void KivApp::LaunchModule() {
    app_context().CallInUIThreadDeferred([this] { RunLaunchTask(); });
}

void KivApp::RunLaunchTask() {
    if (!achievement_toast_) achievement_toast_ = CreateAchievementToast();
    if (achievement_toast_ && achievement_callback_id_ == 0 && runtime_ &&
        runtime_->kernel_state()) {
        // Unlocks arrive on game threads; the toast may be gone by then.
        std::weak_ptr<kiv::ui::AchievementNotificationDialog> toast = achievement_toast_;
        achievement_callback_id_ =
            runtime_->kernel_state()->achievement_manager()->RegisterNotificationCallback(
                [toast](const kiv::AchievementEvent& event) {
                    if (auto shown = toast.lock()) shown->Notify(event);
                });
    }
    OnPreLaunch();

    kiv::kernel::object_ref<kiv::system::XThread> thread;
    if (runtime_) thread = runtime_->PrepareModuleLaunch();
    if (!thread) {
        KIV_LOG(kCore, spdlog::level::err, "Failed to launch module");
        app_context().QuitFromUIThread();
        return;
    }
    kiv::gpu::GraphicsSystem* graphics = runtime_->graphics_system();
    if (graphics && !runtime_->cache_root().empty()) {
        uint32_t title_id = runtime_->kernel_state()->title_id();
        if (title_id != 0) {
            KIV_LOG(kCore, spdlog::level::info, "Initializing shader storage for title {:08X}...",
                    title_id);
            graphics->InitializeShaderStorage(runtime_->cache_root(), title_id, true);
        }
    }
    OnGuestThreadCreated(thread.get());
    thread->Resume(nullptr);
    watcher_thread_ = std::thread([this, thread = std::move(thread)]() mutable {
        thread->Wait(0, 0, false, nullptr);
        game_ended_ = true;
        OnGuestThreadExited(thread.get());
        KIV_LOG(kCore, spdlog::level::info, "Execution complete");
        if (!closing_) {
            app_context().CallInUIThread([this] { app_context().QuitFromUIThread(); });
        }
        thread.reset();
    });
}

std::unique_ptr<kiv::ui::AchievementNotificationDialog> KivApp::CreateAchievementToast() {
    if (!imgui_drawer_ || !immediate_drawer_ || !runtime_) return nullptr;
    return std::make_unique<kiv::ui::AchievementToastDialog>(imgui_drawer_.get(),
                                                             immediate_drawer_.get());
}

bool KivApp::IsInputActive() {
    if (window_ && (!window_->IsShown() || !window_->HasFocus())) return false;
    if (imgui_drawer_ &&
        (debug_overlay_ || console_dialog_ || settings_dialog_ || achievements_overlay_)) {
        return !imgui_drawer_->GetIO().WantCaptureKeyboard;
    }
    return true;
}

}  // namespace wobblecrest
