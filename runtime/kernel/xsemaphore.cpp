#include "runtime/kernel/xsemaphore.h"

namespace kiv::kernel {

bool XSemaphore::ReleaseSemaphore(int32_t count, int32_t* previous) {
    std::lock_guard<std::mutex> lock(dispatcher_mutex());
    if (count <= 0 || count > maximum_ - count_) return false;
    if (previous != nullptr) *previous = count_;
    count_ += count;
    WakeWaiters();
    return true;
}

int32_t XSemaphore::count() const {
    std::lock_guard<std::mutex> lock(dispatcher_mutex());
    return count_;
}

}  // namespace kiv::kernel
