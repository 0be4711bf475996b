#include "runtime/ui/window.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "runtime/logging/logging.h"
#include "runtime/ui/sdl_app_context.h"
#include "runtime/ui/window_config.h"

namespace kiv::ui {

namespace {
kiv::LogCategory kUiLog("ui");

}  // namespace

std::unique_ptr<Window> Window::Create(WindowedAppContext& context, std::string_view title) {
    auto* sdl_context = dynamic_cast<SDLWindowedAppContext*>(&context);
    if (!sdl_context || !sdl_context->is_initialized()) return nullptr;
    auto [width, height] = ConfiguredLogicalSize();
    uint32_t flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                     sdl_context->window_flags();
    std::string title_text(title);
    SDL_Window* sdl_window =
        SDL_CreateWindow(title_text.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(width), static_cast<int>(height), flags);
    if (!sdl_window) {
        KIV_LOG(kUiLog, spdlog::level::err, "SDL_CreateWindow failed: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window(*sdl_context, sdl_window, title));
    window->SetDesiredLogicalSize(width, height);
    return window;
}

Window::Window(SDLWindowedAppContext& context, SDL_Window* sdl_window, std::string_view title)
    : context_(context),
      sdl_window_(sdl_window),
      window_id_(SDL_GetWindowID(sdl_window)),
      title_(title) {
    int display = SDL_GetWindowDisplayIndex(sdl_window_);
    monitor_ = display < 0 ? 0 : display;
    UpdateDpi(false);
    shown_state_ = WindowShownState::kHidden;
    has_focus_ = (SDL_GetWindowFlags(sdl_window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
    event_handler_id_ = context_.AddEventHandler([this](const SDL_Event& e) { HandleEvent(e); });
    loop_turn_handler_id_ = context_.AddLoopTurnHandler([this] { OnLoopTurn(); });
}

Window::~Window() {
    context_.RemoveEventHandler(event_handler_id_);
    context_.RemoveLoopTurnHandler(loop_turn_handler_id_);
    if (presenter_) presenter_->DetachFromWindow();
    presenter_ = nullptr;
    SDL_DestroyWindow(sdl_window_);
}

WindowedAppContext& Window::app_context() const { return context_; }

bool Window::Open() {
    SDL_ShowWindow(sdl_window_);
    UpdateShownState();
    UIEvent event(this);
    ForEachListener([&](WindowListener& l) { l.OnOpened(event); });
    return IsShown();
}

void Window::SetTitle(std::string_view title) {
    title_ = title;
    SDL_SetWindowTitle(sdl_window_, title_.c_str());
}

bool Window::SetFullscreen(bool fullscreen) {
    uint32_t mode = 0;
    if (fullscreen) {
        mode = SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (ConfiguredFullscreenExclusive()) {
            mode = SDL_WINDOW_FULLSCREEN;
            auto [width, height] = ConfiguredLogicalSize();
            SDL_DisplayMode wanted{};
            wanted.w = static_cast<int>(width);
            wanted.h = static_cast<int>(height);
            SDL_DisplayMode closest{};
            if (SDL_GetClosestDisplayMode(monitor_, &wanted, &closest)) {
                SDL_SetWindowDisplayMode(sdl_window_, &closest);
            }
        }
    }
    if (SDL_SetWindowFullscreen(sdl_window_, mode) != 0) {
        KIV_LOG(kUiLog, spdlog::level::warn, "SDL_SetWindowFullscreen failed: {}", SDL_GetError());
        return false;
    }
    fullscreen_ = fullscreen;
    if (!fullscreen) SetDesiredLogicalSize(desired_logical_width_, desired_logical_height_);
    UpdateShownState();
    return true;
}

void Window::RefreshFullscreen() {
    if (fullscreen_) SetFullscreen(true);
}

void Window::SetMonitor(int32_t index) {
    int count = SDL_GetNumVideoDisplays();
    if (index < 0 || index >= count) index = 0;
    monitor_ = index;
    bool was_fullscreen = fullscreen_;
    // A full-screen window moves only while windowed.
    if (was_fullscreen) SetFullscreen(false);
    SDL_SetWindowPosition(sdl_window_, SDL_WINDOWPOS_CENTERED_DISPLAY(index),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(index));
    if (was_fullscreen) SetFullscreen(true);
    UpdateDpi(true);
}

void Window::ResolveConfiguredLogicalSize(uint32_t& width, uint32_t& height) {
    std::tie(width, height) = ConfiguredLogicalSize();
}

void Window::SetDesiredLogicalSize(uint32_t width, uint32_t height) {
    if (width == 0 || height == 0) return;
    desired_logical_width_ = width;
    desired_logical_height_ = height;
    uint32_t flags = SDL_GetWindowFlags(sdl_window_);
    if (fullscreen_ || (flags & SDL_WINDOW_MAXIMIZED)) return;  // applied when windowed again
    // Where SDL's window units are pixels the logical size is scaled by the DPI;
    // where they are already points (high-DPI aware back ends) it is not.
    int units_w = 0, units_h = 0, pixels_w = 0, pixels_h = 0;
    SDL_GetWindowSize(sdl_window_, &units_w, &units_h);
    SDL_GetWindowSizeInPixels(sdl_window_, &pixels_w, &pixels_h);
    float scale = (units_w == pixels_w) ? dpi_scale() : 1.0f;
    SDL_SetWindowSize(sdl_window_, static_cast<int>(std::ceil(width * scale)),
                      static_cast<int>(std::ceil(height * scale)));
}

uint32_t Window::width() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(sdl_window_, &w, &h);
    return w < 0 ? 0 : static_cast<uint32_t>(w);
}

uint32_t Window::height() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(sdl_window_, &w, &h);
    return h < 0 ? 0 : static_cast<uint32_t>(h);
}

bool Window::IsShown() const {
    return shown_state_ != WindowShownState::kHidden &&
           shown_state_ != WindowShownState::kMinimized;
}

void Window::SetPresenter(Presenter* presenter) {
    if (presenter == presenter_) return;
    if (presenter_) presenter_->DetachFromWindow();
    presenter_ = nullptr;
    if (presenter && presenter->AttachToWindow(*this)) presenter_ = presenter;
}

void Window::AddListener(WindowListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) {
        listeners_.push_back(listener);
    }
}

void Window::RemoveListener(WindowListener* listener) { std::erase(listeners_, listener); }

void Window::AddInputListener(WindowInputListener* listener, size_t z_order) {
    RemoveInputListener(listener);
    // Keep the list sorted by descending z-order, stable for equal values.
    auto it = std::find_if(input_listeners_.begin(), input_listeners_.end(),
                           [z_order](const InputListenerEntry& e) { return e.z_order < z_order; });
    input_listeners_.insert(it, {listener, z_order});
}

void Window::RemoveInputListener(WindowInputListener* listener) {
    std::erase_if(input_listeners_,
                  [listener](const InputListenerEntry& e) { return e.listener == listener; });
}

void Window::UpdateShownState() {
    uint32_t flags = SDL_GetWindowFlags(sdl_window_);
    WindowShownState state;
    if ((flags & SDL_WINDOW_SHOWN) == 0 || (flags & SDL_WINDOW_HIDDEN) != 0) {
        state = WindowShownState::kHidden;
    } else if (flags & SDL_WINDOW_MINIMIZED) {
        state = WindowShownState::kMinimized;
    } else if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP) {
        state = WindowShownState::kFullscreen;
    } else if (flags & SDL_WINDOW_FULLSCREEN) {
        state = WindowShownState::kFullscreenExclusive;
    } else if (flags & SDL_WINDOW_MAXIMIZED) {
        state = WindowShownState::kMaximized;
    } else {
        state = WindowShownState::kNormal;
    }
    if (state == shown_state_) return;
    shown_state_ = state;
    UIEvent event(this);
    ForEachListener([&](WindowListener& l) { l.OnShownStateChanged(event); });
}

void Window::UpdateDpi(bool notify) {
    float dpi = kReferenceDpi;
    float reported = 0.0f;
    if (SDL_GetDisplayDPI(monitor_, &reported, nullptr, nullptr) == 0 && reported > 0.0f) {
        dpi = reported;
    }
    if (dpi == dpi_) return;
    dpi_ = dpi;
    if (!notify) return;
    UIEvent event(this);
    ForEachListener([&](WindowListener& l) { l.OnDpiChanged(event); });
}

void Window::OnLoopTurn() {
    if (!presenter_ || !IsShown()) return;
    presenter_->Paint(*this);
    context_.RequestImmediateTurn();
}

}  // namespace kiv::ui
