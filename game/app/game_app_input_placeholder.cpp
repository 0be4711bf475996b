// Placeholder, replaced by issue 17 (the UI element framework).
//
// GameApp's input handler stands in until the UI framework builds it: it consumes nothing.
#include "game/app/game_app.h"

namespace game {

bool GameApp::HandleInput(const InputEvent& /*event*/) { return false; }

}  // namespace game
