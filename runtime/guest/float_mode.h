// Floating-point mode switches: scalar code runs with flush-to-zero and
// denormals-are-zero clear, vector code with both set. The context keeps the
// image it last loaded, so a switch costs only a test when nothing changes.
#pragma once

#include <xmmintrin.h>

#include <cstdint>

#include "runtime/guest/guest_constants.h"
#include "runtime/guest/ppc_context.h"

namespace kiv::guest {

namespace detail {
// The new image starts from the live control register, not the kept image,
// so that the host's exception masks survive a context that starts at 0.
inline void LoadDenormalBits(PPCContext& ctx, uint32_t bits) {
    const uint32_t control = (_mm_getcsr() & ~kMxcsrDenormalBits) | bits;
    ctx.mxcsr_image = control;
    _mm_setcsr(control);
}
}  // namespace detail

inline void EnterScalarFloatMode(PPCContext& ctx) {
    if ((ctx.mxcsr_image & kMxcsrDenormalBits) != 0) detail::LoadDenormalBits(ctx, 0);
}

inline void EnterVectorFloatMode(PPCContext& ctx) {
    if ((ctx.mxcsr_image & kMxcsrDenormalBits) != kMxcsrDenormalBits) {
        detail::LoadDenormalBits(ctx, kMxcsrDenormalBits);
    }
}

}  // namespace kiv::guest
