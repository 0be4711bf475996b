#include "runtime/kernel/kernel_time.h"

#include "runtime/kernel/kernel_constants.h"

namespace kiv::kernel {

int64_t QuerySystemTime() {
    const auto since_unix = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(since_unix).count() /
               kNanosecondsPerTimeUnit +
           kSystemTimeToUnixEpoch;
}

std::optional<std::chrono::steady_clock::time_point> DeadlineFromTimeout(const int64_t* timeout) {
    if (timeout == nullptr) return std::nullopt;
    const auto now = std::chrono::steady_clock::now();
    int64_t units = *timeout == INT64_MIN ? INT64_MAX
                    : *timeout < 0        ? -*timeout
                                          : *timeout - QuerySystemTime();
    if (units <= 0) return now;
    // Bound the wait so the host time point cannot overflow (~29 years).
    constexpr int64_t kMaxUnits = int64_t{1} << 53;
    if (units > kMaxUnits) units = kMaxUnits;
    return now + std::chrono::nanoseconds(units * kNanosecondsPerTimeUnit);
}

}  // namespace kiv::kernel
