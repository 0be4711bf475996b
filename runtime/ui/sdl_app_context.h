// The UI thread's context on SDL2: owns SDL's video subsystem for the process,
// wakes its loop from other threads through an SDL user event, and runs the
// message loop that feeds SDL events to windows (and other handlers), runs the
// UI thread's queued functions and lets windows paint once per turn.
#pragma once

#include <SDL2/SDL.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/ui/app_context.h"

namespace kiv::ui {

class SDLWindowedAppContext : public WindowedAppContext {
public:
    SDLWindowedAppContext();
    ~SDLWindowedAppContext() override;

    // Starts SDL's video and event subsystems; false when SDL cannot start.
    bool Initialize() override;
    // Turns until QuitFromUIThread; returns 0 after the quit request.
    int RunMainMessageLoop() override;

    // Raw SDL events, in registration order, on the UI thread (windows, ImGui,
    // input use these). The context's own wake event is not passed on.
    using EventHandler = std::function<void(const SDL_Event&)>;
    uint64_t AddEventHandler(EventHandler handler);
    void RemoveEventHandler(uint64_t id);

    // Runs once per loop turn after the events and pending functions (windows paint here).
    uint64_t AddLoopTurnHandler(std::function<void()> handler);
    void RemoveLoopTurnHandler(uint64_t id);

    // UI thread. The next loop turn starts without waiting for events (a window
    // that keeps painting asks for this every turn).
    void RequestImmediateTurn();

    // SDL window flags a graphics system needs on every window it will present
    // to (e.g. SDL_WINDOW_OPENGL).
    void AddWindowFlags(uint32_t sdl_window_flags);
    uint32_t window_flags() const;

    bool is_initialized() const { return initialized_; }

    // One loop turn: waits up to wait_ms for the first event (unless work is
    // waiting), dispatches every queued event, runs pending functions and the
    // loop-turn handlers. Exposed for tests that step the loop themselves.
    void RunOneTurn(uint32_t wait_ms);

protected:
    void NotifyUILoopOfPendingFunctions() override;

private:
    template <typename Fn>
    struct Handler {
        uint64_t id;
        std::shared_ptr<Fn> fn;
    };
    void DispatchEvent(const SDL_Event& event);

    // Read by NotifyUILoopOfPendingFunctions on any thread; set after wake_event_type_.
    std::atomic<bool> initialized_{false};
    uint32_t wake_event_type_ = 0;
    std::atomic<bool> wake_posted_{false};
    bool immediate_turn_ = false;
    uint32_t window_flags_ = 0;
    uint64_t next_handler_id_ = 1;
    std::vector<Handler<EventHandler>> event_handlers_;
    std::vector<Handler<std::function<void()>>> loop_turn_handlers_;
};

}  // namespace kiv::ui
