// Placeholder, replaced by the online issues (not filed yet).
#include "game/engine/input/online_session_placeholder.h"

namespace game {

bool OnlineSessionActive() { return false; }

uint8_t OnlineButtonSwapMask() { return 0; }

}  // namespace game
