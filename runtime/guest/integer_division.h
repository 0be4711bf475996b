// Integer division as the guest sees it: a zero divisor, and the smallest
// signed value divided by -1, give 0 instead of a host fault. The game's own
// compare-and-trap checks around a division still run.
#pragma once

#include <cstdint>
#include <limits>

namespace kiv::guest {

inline int32_t DivideSigned32(int32_t dividend, int32_t divisor) {
    if (divisor == 0 || (dividend == std::numeric_limits<int32_t>::min() && divisor == -1)) {
        return 0;
    }
    return dividend / divisor;
}

inline uint32_t DivideUnsigned32(uint32_t dividend, uint32_t divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

inline int64_t DivideSigned64(int64_t dividend, int64_t divisor) {
    if (divisor == 0 || (dividend == std::numeric_limits<int64_t>::min() && divisor == -1)) {
        return 0;
    }
    return dividend / divisor;
}

inline uint64_t DivideUnsigned64(uint64_t dividend, uint64_t divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

}  // namespace kiv::guest
