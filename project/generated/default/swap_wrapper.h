// The one host function that replaces a game function: the graphics
// library's swap routine, reached by direct and indirect calls alike. It
// counts the frame for the frame statistics and then runs the routine.
#pragma once

#include <cstdint>

#include "runtime/guest/ppc_context.h"

void D3DDevice_Swap(PPCContext& ctx, uint8_t* base);
