// The game's main: start-up settings and clock, the engine singletons, the
// online start, GameApp, then the frame loop while GameApp::Update answers 5,
// then the end steps (whatever the start-up reached) and leaving the title.
// On a game thread leaving the title ends the thread inside this call.
#pragma once

#include <cstdint>

namespace game {

class GameApp;

// The static application object; null before the global initialisers ran.
GameApp* TheGameApp();

int main();

}  // namespace game
