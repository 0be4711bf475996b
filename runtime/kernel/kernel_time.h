// System time in the console's form and the conversion of a wait's time-out
// into a host deadline.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace kiv::kernel {

// 100-ns units since 1601-01-01 (UTC), as the console's system clock counts.
int64_t QuerySystemTime();

// Null time-out: no deadline. Negative: relative to now. Zero or positive:
// an absolute system time (one already past gives a deadline of now).
std::optional<std::chrono::steady_clock::time_point> DeadlineFromTimeout(const int64_t* timeout);

}  // namespace kiv::kernel
