// The handler of the game's conditional trap instructions: it logs the trap
// under the category "cpu" and returns, so execution goes on with the next
// instruction.
#pragma once

#include <cstdint>

#include "runtime/guest/ppc_context.h"

void ppc_trap(PPCContext& ctx, uint8_t* base, uint16_t type);
