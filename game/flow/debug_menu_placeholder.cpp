// Placeholder, replaced by the front-end and developer-menu issue (not filed yet).
#include "game/flow/debug_menu_placeholder.h"

namespace game {
namespace {
DebugMenu* g_debug_menu = nullptr;
}

DebugMenu* DebugMenu::Get() { return g_debug_menu; }

bool DebugMenu::Create(GameApp* /*app*/) {
    Destroy();
    g_debug_menu = new (kMemoryTagGameObject) DebugMenu();
    return g_debug_menu != nullptr && g_debug_menu->Init();
}

void DebugMenu::Destroy() {
    delete g_debug_menu;
    g_debug_menu = nullptr;
}

bool DebugMenu::Init() { return true; }
void DebugMenu::Release() {}

}  // namespace game
