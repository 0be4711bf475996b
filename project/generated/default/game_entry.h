// The host function that stands for the image's start-up routine: the runtime
// starts the game's main thread here. It runs the game's native start-up, the
// global initialisers and then `main`; the thread ends when it returns.
#pragma once

#include <cstdint>

#include "runtime/guest/ppc_context.h"

namespace wobblecrest {

void GameEntry(PPCContext& ctx, uint8_t* base);

}  // namespace wobblecrest
