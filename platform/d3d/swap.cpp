#include "platform/d3d/swap.h"

#include "platform/d3d/device.h"

namespace d3d {

void SwapRoutine(PPCContext& /*ctx*/, uint8_t* /*base*/) { PresentActiveDevice(); }

}  // namespace d3d
