// Integer division as the guest sees it: a zero divisor, and the smallest
// signed value divided by -1, give 0 instead of a host fault. The game's own
// compare-and-trap checks around a division still run.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace kiv::guest {

template <std::integral T>
inline T DivideGuest(T dividend, T divisor) {
    if (divisor == 0) return 0;
    if constexpr (std::numeric_limits<T>::is_signed) {
        if (dividend == std::numeric_limits<T>::min() && divisor == -1) return 0;
    }
    return dividend / divisor;
}

inline int32_t DivideSigned32(int32_t a, int32_t b) { return DivideGuest(a, b); }
inline uint32_t DivideUnsigned32(uint32_t a, uint32_t b) { return DivideGuest(a, b); }
inline int64_t DivideSigned64(int64_t a, int64_t b) { return DivideGuest(a, b); }
inline uint64_t DivideUnsigned64(uint64_t a, uint64_t b) { return DivideGuest(a, b); }

}  // namespace kiv::guest
