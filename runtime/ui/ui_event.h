// Events a window hands to its listeners. Every event names its window; input
// events carry a `handled` mark that stops the dispatch to lower listeners.
#pragma once

#include <SDL2/SDL_keycode.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace kiv::ui {

class Window;

class UIEvent {
public:
    explicit UIEvent(Window* target = nullptr) : target_(target) {}
    virtual ~UIEvent() = default;
    Window* target() const { return target_; }
    bool is_handled() const { return handled_; }
    void set_handled(bool handled) { handled_ = handled; }

private:
    Window* target_;
    bool handled_ = false;
};

class KeyEvent : public UIEvent {
public:
    KeyEvent(Window* target, SDL_Keycode key_code, uint16_t modifiers, bool is_repeat)
        : UIEvent(target), key_code_(key_code), modifiers_(modifiers), is_repeat_(is_repeat) {}
    SDL_Keycode key_code() const { return key_code_; }
    uint16_t modifiers() const { return modifiers_; }  // SDL_Keymod bits
    bool is_repeat() const { return is_repeat_; }
    bool is_shift_pressed() const { return (modifiers_ & KMOD_SHIFT) != 0; }
    bool is_ctrl_pressed() const { return (modifiers_ & KMOD_CTRL) != 0; }
    bool is_alt_pressed() const { return (modifiers_ & KMOD_ALT) != 0; }

private:
    SDL_Keycode key_code_;
    uint16_t modifiers_;
    bool is_repeat_;
};

// Text typed into the window (UTF-8), after keyboard layout and composition.
class TextEvent : public UIEvent {
public:
    TextEvent(Window* target, std::string text) : UIEvent(target), text_(std::move(text)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

class MouseEvent : public UIEvent {
public:
    enum class Button : uint8_t { kNone = 0, kLeft, kMiddle, kRight, kX1, kX2 };
    MouseEvent(Window* target, Button button, int32_t x, int32_t y, int32_t scroll_x = 0,
               int32_t scroll_y = 0)
        : UIEvent(target),
          button_(button),
          x_(x),
          y_(y),
          scroll_x_(scroll_x),
          scroll_y_(scroll_y) {}
    Button button() const { return button_; }
    int32_t x() const { return x_; }
    int32_t y() const { return y_; }
    int32_t scroll_x() const { return scroll_x_; }
    int32_t scroll_y() const { return scroll_y_; }

private:
    Button button_;
    int32_t x_, y_, scroll_x_, scroll_y_;
};

class TouchEvent : public UIEvent {
public:
    enum class Action : uint8_t { kDown, kMove, kUp };
    // x and y are normalised to 0..1 over the touch device.
    TouchEvent(Window* target, Action action, int64_t finger_id, float x, float y)
        : UIEvent(target), action_(action), finger_id_(finger_id), x_(x), y_(y) {}
    Action action() const { return action_; }
    int64_t finger_id() const { return finger_id_; }
    float x() const { return x_; }
    float y() const { return y_; }

private:
    Action action_;
    int64_t finger_id_;
    float x_, y_;
};

class FileDropEvent : public UIEvent {
public:
    FileDropEvent(Window* target, std::filesystem::path path)
        : UIEvent(target), path_(std::move(path)) {}
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace kiv::ui
