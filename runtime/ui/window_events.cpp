// How a window turns its SDL events into listener notifications.
#include <algorithm>

#include "runtime/ui/sdl_app_context.h"
#include "runtime/ui/sdl_event_window.h"
#include "runtime/ui/window.h"

namespace kiv::ui {

uint32_t EventWindowId(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            return event.window.windowID;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return event.key.windowID;
        case SDL_TEXTINPUT:
            return event.text.windowID;
        case SDL_MOUSEMOTION:
            return event.motion.windowID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return event.button.windowID;
        case SDL_MOUSEWHEEL:
            return event.wheel.windowID;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return event.tfinger.windowID;
        case SDL_DROPFILE:
            return event.drop.windowID;
        default:
            return 0;
    }
}

namespace {

MouseEvent::Button ToButton(uint8_t sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT:
            return MouseEvent::Button::kLeft;
        case SDL_BUTTON_MIDDLE:
            return MouseEvent::Button::kMiddle;
        case SDL_BUTTON_RIGHT:
            return MouseEvent::Button::kRight;
        case SDL_BUTTON_X1:
            return MouseEvent::Button::kX1;
        case SDL_BUTTON_X2:
            return MouseEvent::Button::kX2;
        default:
            return MouseEvent::Button::kNone;
    }
}

TouchEvent::Action ToTouchAction(uint32_t type) {
    if (type == SDL_FINGERDOWN) return TouchEvent::Action::kDown;
    if (type == SDL_FINGERUP) return TouchEvent::Action::kUp;
    return TouchEvent::Action::kMove;
}
}  // namespace

void Window::ForEachListener(const std::function<void(WindowListener&)>& fn) {
    std::vector<WindowListener*> snapshot = listeners_;
    for (WindowListener* listener : snapshot) {
        if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) continue;
        fn(*listener);
    }
}

void Window::DispatchInput(UIEvent& event, const std::function<void(WindowInputListener&)>& fn) {
    std::vector<InputListenerEntry> snapshot = input_listeners_;
    for (const InputListenerEntry& entry : snapshot) {
        if (event.is_handled()) break;
        bool present = std::any_of(input_listeners_.begin(), input_listeners_.end(),
                                   [&](const auto& e) { return e.listener == entry.listener; });
        if (present) fn(*entry.listener);
    }
}

void Window::HandleEvent(const SDL_Event& event) {
    // SDL leaves the window id of keyboard events 0 when no window has focus.
    if (EventWindowId(event) != window_id_) return;
    switch (event.type) {
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_KEYDOWN: {
            KeyEvent e(this, event.key.keysym.sym, event.key.keysym.mod, event.key.repeat != 0);
            DispatchInput(e, [&](WindowInputListener& l) {
                if (l.OnKeyDown(e)) e.set_handled(true);
            });
            break;
        }
        case SDL_KEYUP: {
            KeyEvent e(this, event.key.keysym.sym, event.key.keysym.mod, false);
            DispatchInput(e, [&](WindowInputListener& l) { l.OnKeyUp(e); });
            break;
        }
        case SDL_TEXTINPUT: {
            TextEvent e(this, event.text.text);
            DispatchInput(e, [&](WindowInputListener& l) { l.OnKeyChar(e); });
            break;
        }
        case SDL_MOUSEMOTION: {
            MouseEvent e(this, MouseEvent::Button::kNone, event.motion.x, event.motion.y);
            DispatchInput(e, [&](WindowInputListener& l) { l.OnMouseMove(e); });
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            MouseEvent e(this, ToButton(event.button.button), event.button.x, event.button.y);
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            DispatchInput(e, [&](WindowInputListener& l) {
                if (down) {
                    l.OnMouseDown(e);
                } else {
                    l.OnMouseUp(e);
                }
            });
            break;
        }
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            MouseEvent e(this, MouseEvent::Button::kNone, x, y, event.wheel.x, event.wheel.y);
            DispatchInput(e, [&](WindowInputListener& l) { l.OnMouseWheel(e); });
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            TouchEvent e(this, ToTouchAction(event.type), event.tfinger.fingerId, event.tfinger.x,
                         event.tfinger.y);
            DispatchInput(e, [&](WindowInputListener& l) { l.OnTouchEvent(e); });
            break;
        }
        case SDL_DROPFILE: {
            // The context frees the file name after every handler has seen it.
            if (!event.drop.file) break;
            FileDropEvent e(this, std::filesystem::u8path(event.drop.file));
            ForEachListener([&](WindowListener& l) { l.OnFileDrop(e); });
            break;
        }
        default:
            break;
    }
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            HandleCloseRequest();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            UIEvent e(this);
            ForEachListener([&](WindowListener& l) { l.OnResize(e); });
            break;
        }
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            has_focus_ = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            UIEvent e(this);
            ForEachListener([&](WindowListener& l) {
                if (has_focus_) {
                    l.OnGotFocus(e);
                } else {
                    l.OnLostFocus(e);
                }
            });
            break;
        }
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: {
            monitor_ = event.data1;
            UIEvent e(this);
            ForEachListener([&](WindowListener& l) { l.OnMonitorChanged(e); });
            UpdateDpi(true);
            break;
        }
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            UpdateShownState();
            break;
        default:
            break;
    }
}

void Window::HandleCloseRequest() {
    if (closing_) return;
    UIEvent request(this);
    bool allowed = true;
    ForEachListener([&](WindowListener& l) {
        if (allowed && !l.OnCloseRequested(request)) allowed = false;
    });
    if (!allowed) return;
    closing_ = true;
    UIEvent closing(this);
    ForEachListener([&](WindowListener& l) { l.OnClosing(closing); });
    // The owner deletes the window; until then it stays hidden and unpainted.
    SDL_HideWindow(sdl_window_);
    UpdateShownState();
}

}  // namespace kiv::ui
