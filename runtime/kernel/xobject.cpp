#include "runtime/kernel/xobject.h"

#include <array>

#include "runtime/kernel/kernel_constants.h"
#include "runtime/kernel/kernel_time.h"
#include "runtime/kernel/thread_id.h"

namespace kiv::kernel {
namespace {
uint64_t g_pulse_epoch = 0;  // guarded by the dispatcher lock
}  // namespace

// Wait-all checks every object first, then takes the objects that can still
// be lost to a thread outside the lock; only when all of those are taken do
// the others follow, since those cannot change while the lock is held.
bool XObject::TryTake(std::span<XObject* const> objects, bool wait_all, const Waiter& waiter,
                      uint32_t* status) {
    if (!wait_all) {
        for (size_t i = 0; i < objects.size(); ++i) {
            if (objects[i]->TryAcquire(waiter)) {
                *status = kStatusWait0 + static_cast<uint32_t>(i);
                return true;
            }
        }
        return false;
    }
    for (const XObject* object : objects) {
        if (!object->IsSignalled(waiter)) return false;
    }
    for (size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i]->acquires_outside_lock() || objects[i]->TryAcquire(waiter)) continue;
        while (i-- > 0) {
            if (objects[i]->acquires_outside_lock()) objects[i]->Unacquire(waiter);
        }
        return false;
    }
    for (XObject* object : objects) {
        if (!object->acquires_outside_lock()) object->Acquire(waiter);
    }
    *status = kStatusWait0;
    return true;
}

void XObject::Retain() { ref_count_.fetch_add(1, std::memory_order_relaxed); }

void XObject::Release() {
    if (ref_count_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

bool XObject::TryAcquire(const Waiter& waiter) {
    if (!IsSignalled(waiter)) return false;
    Acquire(waiter);
    return true;
}

std::mutex& XObject::dispatcher_mutex() {
    static std::mutex mutex;
    return mutex;
}

void XObject::WakeWaiters() {
    for (WaitLink* link = queue_head_; link != nullptr; link = link->next) link->wake->notify_one();
}

uint64_t XObject::NextPulseEpoch() { return ++g_pulse_epoch; }

void XObject::Enqueue(WaitLink& link) {
    link.previous = nullptr;
    link.next = queue_head_;
    if (queue_head_ != nullptr) queue_head_->previous = &link;
    queue_head_ = &link;
    // Sequentially consistent, paired with a mutant's release outside the lock.
    waiter_count_.fetch_add(1);
}

void XObject::Dequeue(WaitLink& link) {
    if (link.previous != nullptr) {
        link.previous->next = link.next;
    } else {
        queue_head_ = link.next;
    }
    if (link.next != nullptr) link.next->previous = link.previous;
    waiter_count_.fetch_sub(1);
}

uint32_t XObject::Wait(uint32_t /*wait_reason*/, uint32_t /*processor_mode*/, bool /*alertable*/,
                       const int64_t* timeout) {
    XObject* self = this;
    return WaitMultiple({&self, 1}, true, timeout);
}

uint32_t XObject::WaitMultiple(std::span<XObject* const> objects, bool wait_all,
                               const int64_t* timeout) {
    if (objects.empty() || objects.size() > kMaximumWaitObjects) return kStatusInvalidParameter;
    const uint32_t thread_id = CurrentThreadId();
    // The uncontended lock: one object that is taken without the dispatcher.
    if (objects.size() == 1 && objects[0]->acquires_outside_lock() &&
        objects[0]->TryAcquireUnlocked(thread_id)) {
        return kStatusWait0;
    }

    const auto deadline = DeadlineFromTimeout(timeout);
    std::condition_variable wake;
    std::array<WaitLink, kMaximumWaitObjects> links;
    std::unique_lock<std::mutex> lock(dispatcher_mutex());
    const Waiter waiter{thread_id, g_pulse_epoch};
    for (size_t i = 0; i < objects.size(); ++i) {
        links[i].wake = &wake;
        objects[i]->Enqueue(links[i]);
    }
    for (XObject* object : objects) {
        if (object->acquires_outside_lock()) object->BeginWait(waiter);
    }

    uint32_t status = kStatusTimeout;
    for (;;) {
        if (TryTake(objects, wait_all, waiter, &status)) break;
        if (!deadline) {
            wake.wait(lock);
        } else if (std::chrono::steady_clock::now() >= *deadline) {
            break;
        } else {
            wake.wait_until(lock, *deadline);
        }
    }

    for (size_t i = 0; i < objects.size(); ++i) objects[i]->Dequeue(links[i]);
    return status;
}

}  // namespace kiv::kernel
