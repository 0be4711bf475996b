// Interfaces through which a window reports to the application. Every slot has
// an empty default so a listener overrides only what it needs. Windows call
// them on the UI thread.
#pragma once

#include "runtime/ui/ui_event.h"

namespace kiv::ui {

class WindowListener {
public:
    virtual ~WindowListener() = default;
    virtual void OnOpened(UIEvent&) {}
    // The window is closing after a close request nobody refused.
    virtual void OnClosing(UIEvent&) {}
    // The user asks to close the window; false refuses.
    virtual bool OnCloseRequested(UIEvent&) { return true; }
    // The window moved to another monitor.
    virtual void OnMonitorChanged(UIEvent&) {}
    // Shown, hidden, minimised, maximised or restored (see Window::shown_state).
    virtual void OnShownStateChanged(UIEvent&) {}
    virtual void OnDpiChanged(UIEvent&) {}
    virtual void OnResize(UIEvent&) {}
    virtual void OnGotFocus(UIEvent&) {}
    virtual void OnLostFocus(UIEvent&) {}
    virtual void OnFileDrop(FileDropEvent&) {}
};

// Input listeners are called from the highest z-order down; the dispatch stops
// at the first one that handles the event (OnKeyDown: returns true).
class WindowInputListener {
public:
    virtual ~WindowInputListener() = default;
    virtual bool OnKeyDown(KeyEvent&) { return false; }
    virtual void OnKeyUp(KeyEvent&) {}
    virtual void OnKeyChar(TextEvent&) {}
    virtual void OnMouseDown(MouseEvent&) {}
    virtual void OnMouseMove(MouseEvent&) {}
    virtual void OnMouseUp(MouseEvent&) {}
    virtual void OnMouseWheel(MouseEvent&) {}
    virtual void OnTouchEvent(TouchEvent&) {}
};

}  // namespace kiv::ui
