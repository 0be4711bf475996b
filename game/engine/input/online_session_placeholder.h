// Placeholder, replaced by the online issues (not filed yet).
//
// The two bytes of the online session's state that the accept and cancel buttons read. Placeholder
// until the online sessions exist: no session, no swapped ports.
#pragma once

#include <cstdint>

namespace game {

// Set while the session objects exist.
bool OnlineSessionActive();
// One bit per local controller port (1 << port): accept and cancel swapped.
uint8_t OnlineButtonSwapMask();

}  // namespace game
