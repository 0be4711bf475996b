// One top-level SDL window, used on the UI thread only. The window follows the
// SDL events of its own id through the context's event handlers, reports them
// to its listeners and input listeners, and calls its presenter's Paint once
// per loop turn while it is shown.
//
// Runtime flags (window_flags.cpp): window_width, window_height, resolution
// ("WIDTHxHEIGHT", overrides the two), fullscreen, fullscreen_exclusive, monitor.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/ui/app_context.h"
#include "runtime/ui/presenter.h"
#include "runtime/ui/window_listener.h"

namespace kiv::ui {

class SDLWindowedAppContext;

// States 1 to 4 count as shown: the window is on screen and may be painted.
enum class WindowShownState : uint32_t {
    kHidden = 0,
    kNormal = 1,
    kMaximized = 2,
    kFullscreen = 3,
    kFullscreenExclusive = 4,
    kMinimized = 5,
};

class Window {
public:
    // Null when the context is not an initialised SDL context or SDL refuses the
    // window. The window starts hidden at the configured logical size; Open shows it.
    static std::unique_ptr<Window> Create(WindowedAppContext& context, std::string_view title);
    ~Window();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl_window() const { return sdl_window_; }
    WindowedAppContext& app_context() const;

    bool Open();
    const std::string& title() const { return title_; }
    void SetTitle(std::string_view title);

    // Full screen: desktop-sized, or a display mode of the configured size when
    // the flag fullscreen_exclusive is set. Returns false when SDL refuses.
    bool SetFullscreen(bool fullscreen);
    bool IsFullscreen() const { return fullscreen_; }
    // Re-applies full screen after the exclusive flag or the resolution changed.
    void RefreshFullscreen();
    // Moves the window to monitor `index` (0-based); out-of-range values fall back to 0.
    void SetMonitor(int32_t index);
    int32_t monitor() const { return monitor_; }

    // The logical (DPI-independent) size configured through the runtime flags.
    static void ResolveConfiguredLogicalSize(uint32_t& width, uint32_t& height);
    void SetDesiredLogicalSize(uint32_t width, uint32_t height);
    uint32_t desired_logical_width() const { return desired_logical_width_; }
    uint32_t desired_logical_height() const { return desired_logical_height_; }

    uint32_t width() const;  // drawable size in pixels
    uint32_t height() const;
    float dpi() const { return dpi_; }  // the reference DPI when SDL cannot tell
    float dpi_scale() const { return dpi_ / kReferenceDpi; }
    static constexpr float kReferenceDpi = 96.0f;

    WindowShownState shown_state() const { return shown_state_; }
    bool IsShown() const;  // states 1 to 4
    bool HasFocus() const { return has_focus_; }

    // The presenter is not owned; it is detached when replaced and in ~Window.
    void SetPresenter(Presenter* presenter);
    Presenter* presenter() const { return presenter_; }

    // Listeners are not owned; remove them before they die.
    void AddListener(WindowListener* listener);
    void RemoveListener(WindowListener* listener);
    // Higher z_order is called first; equal z_orders in the order added.
    void AddInputListener(WindowInputListener* listener, size_t z_order);
    void RemoveInputListener(WindowInputListener* listener);

private:
    Window(SDLWindowedAppContext& context, SDL_Window* sdl_window, std::string_view title);
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandleCloseRequest();
    void UpdateShownState();
    void UpdateDpi(bool notify);
    void OnLoopTurn();
    // Both walk a snapshot and skip entries removed meanwhile, so a listener may
    // remove itself (or others) from inside a notification.
    void ForEachListener(const std::function<void(WindowListener&)>& fn);
    void DispatchInput(UIEvent& event, const std::function<void(WindowInputListener&)>& fn);

    SDLWindowedAppContext& context_;
    SDL_Window* sdl_window_;
    uint32_t window_id_;
    std::string title_;
    bool fullscreen_ = false;
    int32_t monitor_ = 0;
    uint32_t desired_logical_width_ = 0;
    uint32_t desired_logical_height_ = 0;
    float dpi_ = kReferenceDpi;
    WindowShownState shown_state_ = WindowShownState::kHidden;
    bool has_focus_ = false;
    bool closing_ = false;
    Presenter* presenter_ = nullptr;
    std::vector<WindowListener*> listeners_;
    struct InputListenerEntry {
        WindowInputListener* listener;
        size_t z_order;
    };
    std::vector<InputListenerEntry> input_listeners_;
    uint64_t event_handler_id_ = 0;
    uint64_t loop_turn_handler_id_ = 0;
};

}  // namespace kiv::ui
