// Condition-register fields and the carry bit as compares, recording
// instructions and carrying arithmetic leave them. The caller picks the width
// and signedness through the operand type (int32_t for a signed word compare,
// uint64_t for an unsigned doubleword one, ...). xer_ov is never written.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>

#include "runtime/guest/ppc_context.h"

namespace kiv::guest {

// lt, gt, eq from the comparison; so copied from xer_so.
template <std::integral T>
inline void SetCompare(PPCContext& ctx, PPCCRRegister& field, T a, T b) {
    field.lt = a < b ? 1 : 0;
    field.gt = a > b ? 1 : 0;
    field.eq = a == b ? 1 : 0;
    field.so = ctx.xer_so;
}

// A recording instruction compares its signed result with 0 into cr0.
template <std::signed_integral T>
inline void RecordResult(PPCContext& ctx, T result) {
    SetCompare<T>(ctx, ctx.cr0, result, 0);
}

// Floating-point compare: the fourth byte says the operands are unordered
// (one of them is not a number); lt, gt and eq are then all 0.
inline void SetFloatCompare(PPCCRRegister& field, double a, double b) {
    field.lt = a < b ? 1 : 0;
    field.gt = a > b ? 1 : 0;
    field.eq = a == b ? 1 : 0;
    field.so = std::isunordered(a, b) ? 1 : 0;
}

// a + b + carry_in with xer_ca = the carry out of the type's width. The
// subtract-from forms are ~a + b + 1 (or + xer_ca for the extended one).
template <std::unsigned_integral T>
inline T AddCarrying(PPCContext& ctx, T a, T b, bool carry_in = false) {
    T partial;
    T sum;
    const bool first = __builtin_add_overflow(a, b, &partial);
    const bool second = __builtin_add_overflow(partial, static_cast<T>(carry_in), &sum);
    ctx.xer_ca = first || second ? 1 : 0;
    return sum;
}

}  // namespace kiv::guest
