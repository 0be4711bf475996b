#include "runtime/kernel/xobject.h"

#include "runtime/kernel/kernel_constants.h"
#include "runtime/kernel/kernel_time.h"
#include "runtime/kernel/thread_id.h"

namespace kiv::kernel {
namespace {
uint64_t g_pulse_epoch = 0;  // guarded by the dispatcher lock
}

void XObject::Retain() { ref_count_.fetch_add(1, std::memory_order_relaxed); }

void XObject::Release() {
    if (ref_count_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

std::mutex& XObject::dispatcher_mutex() {
    static std::mutex mutex;
    return mutex;
}

std::condition_variable& XObject::wake_signal() {
    static std::condition_variable signal;
    return signal;
}

void XObject::WakeWaiters() { wake_signal().notify_all(); }

uint64_t XObject::NextPulseEpoch() { return ++g_pulse_epoch; }

uint32_t XObject::Wait(uint32_t /*wait_reason*/, uint32_t /*processor_mode*/, bool /*alertable*/,
                       const int64_t* timeout) {
    XObject* self = this;
    return WaitMultiple({&self, 1}, true, timeout);
}

uint32_t XObject::WaitMultiple(std::span<XObject* const> objects, bool wait_all,
                               const int64_t* timeout) {
    if (objects.empty()) return kStatusInvalidParameter;
    const auto deadline = DeadlineFromTimeout(timeout);
    std::unique_lock<std::mutex> lock(dispatcher_mutex());
    const Waiter waiter{CurrentThreadId(), g_pulse_epoch};
    for (XObject* object : objects) ++object->waiter_count_;

    uint32_t status = kStatusTimeout;
    for (;;) {
        if (wait_all) {
            bool all = true;
            for (XObject* object : objects) all = all && object->IsSignalled(waiter);
            if (all) {
                for (XObject* object : objects) object->Acquire(waiter);
                status = kStatusWait0;
                break;
            }
        } else {
            bool taken = false;
            for (size_t i = 0; i < objects.size() && !taken; ++i) {
                if (objects[i]->IsSignalled(waiter)) {
                    objects[i]->Acquire(waiter);
                    status = kStatusWait0 + static_cast<uint32_t>(i);
                    taken = true;
                }
            }
            if (taken) break;
        }
        if (!deadline) {
            wake_signal().wait(lock);
        } else if (std::chrono::steady_clock::now() >= *deadline) {
            break;
        } else {
            wake_signal().wait_until(lock, *deadline);
        }
    }

    for (XObject* object : objects) --object->waiter_count_;
    return status;
}

}  // namespace kiv::kernel
