#include "runtime/kernel/xmutant.h"

#include "runtime/kernel/thread_id.h"

namespace kiv::kernel {

XMutant::XMutant(bool initial_owner) {
    if (initial_owner) {
        owner_ = CurrentThreadId();
        recursion_ = 1;
    }
}

bool XMutant::ReleaseMutant() {
    std::lock_guard<std::mutex> lock(dispatcher_mutex());
    if (recursion_ == 0 || owner_ != CurrentThreadId()) return false;
    if (--recursion_ == 0) {
        owner_ = 0;
        WakeWaiters();
    }
    return true;
}

uint32_t XMutant::owner_thread_id() const {
    std::lock_guard<std::mutex> lock(dispatcher_mutex());
    return owner_;
}

uint32_t XMutant::recursion() const {
    std::lock_guard<std::mutex> lock(dispatcher_mutex());
    return recursion_;
}

bool XMutant::IsSignalled(const Waiter& waiter) const {
    return recursion_ == 0 || owner_ == waiter.thread_id;
}

void XMutant::Acquire(const Waiter& waiter) {
    owner_ = waiter.thread_id;
    ++recursion_;
}

}  // namespace kiv::kernel
