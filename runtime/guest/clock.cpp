#include "runtime/guest/clock.h"

#include <chrono>

#include "runtime/guest/guest_constants.h"

namespace kiv::chrono {
namespace {
std::chrono::steady_clock::time_point Epoch() {
    static const std::chrono::steady_clock::time_point epoch = std::chrono::steady_clock::now();
    return epoch;
}
// Start counting at load, not at the first read.
const bool kEpochTaken = (Epoch(), true);
}  // namespace

uint64_t Clock::QueryGuestTickCount() {
    const auto elapsed = std::chrono::steady_clock::now() - Epoch();
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count();
    // Split to keep the product in range for centuries of uptime.
    const uint64_t n = static_cast<uint64_t>(ns);
    constexpr uint64_t kNsPerSecond = 1'000'000'000ull;
    return (n / kNsPerSecond) * guest::kTimeBaseFrequency +
           (n % kNsPerSecond) * guest::kTimeBaseFrequency / kNsPerSecond;
}

uint64_t Clock::guest_tick_frequency() { return guest::kTimeBaseFrequency; }

}  // namespace kiv::chrono
