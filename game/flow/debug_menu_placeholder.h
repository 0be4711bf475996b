// Placeholder, replaced by the front-end and developer-menu issue (not filed yet).
//
// DebugMenu: stands in for the developer menu until the front-end and developer-menu work builds
// it. It has no items and registers nothing.
#pragma once

#include "game/engine/memory/game_alloc.h"

namespace game {

class GameApp;

class DebugMenu : public GameAllocated {
public:
    static DebugMenu* Get();
    // Destroys an old menu, makes a new one and runs Init; false when no memory.
    static bool Create(GameApp* app);
    // Releases and deletes the menu when it exists; the pointer is cleared.
    static void Destroy();

    ~DebugMenu() { Release(); }

    bool Init();
    void Release();
};

}  // namespace game
