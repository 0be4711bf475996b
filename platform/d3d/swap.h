// The graphics library's own swap routine, the last step of every presented
// frame. The function table maps the routine's guest address to the host's
// counting wrapper, which counts the frame and then calls SwapRoutine.
#pragma once

#include <cstdint>

struct PPCContext;  // runtime/guest/ppc_context.h

namespace d3d {

// Presents the active device's back buffer through the guest output;
// without a device it presents nothing. Leaves the register context untouched:
// the routine returns no value to the game.
void SwapRoutine(PPCContext& ctx, uint8_t* base);

inline constexpr uint32_t kSwapRoutineAddress = 0x8221EDE0;

}  // namespace d3d
