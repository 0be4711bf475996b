// Draws a window's contents. A graphics system implements it; the window calls
// Paint once per loop turn while it is shown.
#pragma once

namespace kiv::ui {

class Window;

class Presenter {
public:
    virtual ~Presenter() = default;
    virtual bool AttachToWindow(Window& window) = 0;  // called by Window::SetPresenter(non-null)
    virtual void DetachFromWindow() = 0;  // called by Window::SetPresenter(other/null) and ~Window
    virtual void Paint(Window& window) = 0;
};

}  // namespace kiv::ui
