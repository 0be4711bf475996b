// Process-wide key binds: a named action on one key. Windows' input listeners
// pass key-down events to ProcessKeyEvent, which runs the bind of that key.
// Key names are SDL's key names (case-insensitive: "F3", "Escape", "A",
// "Return", ...) plus "Backtick" for the ` key.
#pragma once

#include <SDL2/SDL_keycode.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/ui/ui_event.h"

namespace kiv::ui {

// The key for a name, or empty when the name is unknown.
std::optional<SDL_Keycode> KeyCodeFromName(std::string_view key_name);

// Registers (or replaces) the bind `name`. False when the key name is unknown.
bool RegisterBind(std::string_view name, std::string_view key, std::string_view description,
                  std::function<void()> action);
// False when no bind has that name.
bool UnregisterBind(std::string_view name);

// Runs the action bound to the event's key and returns true (the event is
// consumed). Key repeats of a bound key are consumed without running the action
// again, so holding a toggle key does not flicker. Any thread; actions run on
// the calling thread outside the binds' lock.
bool ProcessKeyEvent(const KeyEvent& event);

struct KeyBindInfo {
    std::string name;
    std::string key;
    std::string description;
};
std::vector<KeyBindInfo> ListBinds();

}  // namespace kiv::ui
