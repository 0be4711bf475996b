#include "platform/d3d/swap.h"

namespace d3d {

void SwapRoutine(PPCContext& /*ctx*/, uint8_t* /*base*/) {
    // No device owns a back buffer yet, so there is nothing to present; the
    // host's wrapper has already counted the frame.
}

}  // namespace d3d
