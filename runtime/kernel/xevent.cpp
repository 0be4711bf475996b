#include "runtime/kernel/xevent.h"

#include <algorithm>

namespace kiv::kernel {

int32_t XEvent::Set() {
    std::lock_guard<std::mutex> lock(dispatcher_mutex());
    const bool previous = signalled_;
    signalled_ = true;
    WakeWaiters();
    return previous ? 1 : 0;
}

int32_t XEvent::Reset() {
    std::lock_guard<std::mutex> lock(dispatcher_mutex());
    const bool previous = signalled_;
    signalled_ = false;
    return previous ? 1 : 0;
}

int32_t XEvent::Pulse() {
    std::lock_guard<std::mutex> lock(dispatcher_mutex());
    const bool previous = signalled_;
    signalled_ = false;
    pulse_epoch_ = NextPulseEpoch();
    pulse_releases_ = manual_reset_ ? waiter_count() : std::min<uint32_t>(waiter_count(), 1);
    if (pulse_releases_ > 0) WakeWaiters();
    return previous ? 1 : 0;
}

bool XEvent::signalled() const {
    std::lock_guard<std::mutex> lock(dispatcher_mutex());
    return signalled_;
}

bool XEvent::IsSignalled(const Waiter& waiter) const {
    return signalled_ || (pulse_releases_ > 0 && waiter.start_epoch < pulse_epoch_);
}

void XEvent::Acquire(const Waiter& waiter) {
    if (signalled_) {
        if (!manual_reset_) signalled_ = false;
    } else if (pulse_releases_ > 0 && waiter.start_epoch < pulse_epoch_) {
        --pulse_releases_;
    }
}

}  // namespace kiv::kernel
