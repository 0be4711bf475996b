#include "runtime/ui/key_binds.h"

#include <SDL2/SDL_keyboard.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/ui/ui_constants.h"

namespace kiv::ui {

namespace {
struct Bind {
    std::string name;
    std::string key_name;
    SDL_Keycode key;
    std::string description;
    std::shared_ptr<std::function<void()>> action;
};

struct BindTable {
    std::mutex mutex;
    std::vector<Bind> binds;
};

BindTable& Table() {
    static BindTable* table = new BindTable();  // lives to process end; binds may go at exit
    return *table;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

std::optional<SDL_Keycode> KeyCodeFromName(std::string_view key_name) {
    if (key_name.empty()) return std::nullopt;
    if (EqualsIgnoringCase(key_name, constants::kBacktickKeyName)) return SDLK_BACKQUOTE;
    // SDL matches its key names case-insensitively and needs no video subsystem.
    SDL_Keycode key = SDL_GetKeyFromName(std::string(key_name).c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    return key;
}

bool RegisterBind(std::string_view name, std::string_view key, std::string_view description,
                  std::function<void()> action) {
    auto code = KeyCodeFromName(key);
    if (!code || name.empty()) return false;
    Bind bind{std::string(name), std::string(key), *code, std::string(description),
              std::make_shared<std::function<void()>>(std::move(action))};
    BindTable& table = Table();
    std::lock_guard lock(table.mutex);
    auto it = std::find_if(table.binds.begin(), table.binds.end(),
                           [&](const Bind& b) { return b.name == name; });
    if (it != table.binds.end()) {
        *it = std::move(bind);
    } else {
        table.binds.push_back(std::move(bind));
    }
    return true;
}

bool UnregisterBind(std::string_view name) {
    BindTable& table = Table();
    std::lock_guard lock(table.mutex);
    return std::erase_if(table.binds, [&](const Bind& b) { return b.name == name; }) > 0;
}

bool ProcessKeyEvent(const KeyEvent& event) {
    std::shared_ptr<std::function<void()>> action;
    {
        BindTable& table = Table();
        std::lock_guard lock(table.mutex);
        auto it = std::find_if(table.binds.begin(), table.binds.end(),
                               [&](const Bind& b) { return b.key == event.key_code(); });
        if (it == table.binds.end()) return false;
        action = it->action;
    }
    if (!event.is_repeat() && action && *action) (*action)();
    return true;
}

std::vector<KeyBindInfo> ListBinds() {
    BindTable& table = Table();
    std::lock_guard lock(table.mutex);
    std::vector<KeyBindInfo> result;
    for (const Bind& b : table.binds) result.push_back({b.name, b.key_name, b.description});
    return result;
}

}  // namespace kiv::ui
