#include "runtime/kernel/xmutant.h"

#include "runtime/kernel/heavy_fence.h"
#include "runtime/kernel/thread_id.h"

namespace kiv::kernel {

XMutant::XMutant(bool initial_owner) {
    const uint32_t creator = CurrentThreadId();
    if (HeavyFenceAvailable()) {
        bias_.store(creator);
        bias_held_.store(initial_owner);
    } else if (initial_owner) {
        owner_.store(creator);
    }
    recursion_.store(initial_owner ? 1 : 0);
}

uint32_t XMutant::owner_thread_id() const {
    if (bias_held_.load()) return bias_.load();
    return owner_.load();
}

bool XMutant::ReleaseMutant() {
    const uint32_t self = CurrentThreadId();
    const uint32_t recursion = recursion_.load(std::memory_order_relaxed);
    if (bias_.load(std::memory_order_relaxed) == self &&
        bias_held_.load(std::memory_order_relaxed)) {
        if (recursion > 1) {
            recursion_.store(recursion - 1, std::memory_order_relaxed);
            return true;
        }
        recursion_.store(0, std::memory_order_relaxed);
        bias_held_.store(false, std::memory_order_release);
        // Pairs with the revoker's heavy fence: a revoker that saw the mutant
        // held is seen here, and waits for this wake.
        std::atomic_signal_fence(std::memory_order_seq_cst);
        if (revoking_.load(std::memory_order_relaxed)) {
            std::lock_guard<std::mutex> lock(dispatcher_mutex());
            WakeWaiters();
        }
        return true;
    }
    if (owner_.load(std::memory_order_relaxed) != self) return false;
    if (recursion > 1) {
        recursion_.store(recursion - 1, std::memory_order_relaxed);
        return true;
    }
    recursion_.store(0, std::memory_order_relaxed);
    // Sequentially consistent store, then load: a wait counts itself before
    // it tests the owner, so either it sees the mutant free or the count seen
    // here is not 0 and the wake below reaches it.
    owner_.store(0);
    if (waiter_count() != 0) {
        std::lock_guard<std::mutex> lock(dispatcher_mutex());
        WakeWaiters();
    }
    return true;
}

bool XMutant::IsSignalled(const Waiter& waiter) const {
    const uint32_t owner = owner_thread_id();
    return owner == 0 || owner == waiter.thread_id;
}

void XMutant::Acquire(const Waiter& waiter) { TryAcquire(waiter); }

// A wait that may sleep on a mutant biased to another thread starts the
// revocation first, so that the biased thread's release wakes it.
void XMutant::BeginWait(const Waiter& waiter) {
    const uint32_t bias = bias_.load();
    if (bias != 0 && bias != waiter.thread_id) Revoke();
}

bool XMutant::TryLock() { return TryAcquireUnlocked(CurrentThreadId()); }

bool XMutant::TryAcquireUnlocked(uint32_t self) {
    const uint32_t bias = bias_.load(std::memory_order_acquire);
    if (bias == 0) return TakeOwnerWord(self);
    if (bias != self) return false;
    if (bias_held_.load(std::memory_order_relaxed)) {
        recursion_.store(recursion_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        return true;
    }
    if (revoking_.load(std::memory_order_relaxed)) return false;
    bias_held_.store(true, std::memory_order_relaxed);
    // Pairs with the revoker's heavy fence (see ReleaseMutant).
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (!revoking_.load(std::memory_order_relaxed)) {
        recursion_.store(1, std::memory_order_relaxed);
        return true;
    }
    // A revocation began meanwhile: back off, and wake the revoker in case it
    // saw the hold.
    bias_held_.store(false, std::memory_order_release);
    std::lock_guard<std::mutex> lock(dispatcher_mutex());
    WakeWaiters();
    return false;
}

bool XMutant::TryAcquire(const Waiter& waiter) { return TryAcquireLocked(waiter.thread_id); }

bool XMutant::TryAcquireLocked(uint32_t self) {
    const uint32_t bias = bias_.load();
    if (bias == self) {
        if (bias_held_.load()) {
            recursion_.store(recursion_.load() + 1);
            return true;
        }
        // Revocations start under the lock, so none can start meanwhile.
        if (!revoking_.load()) {
            bias_held_.store(true);
            recursion_.store(1);
            return true;
        }
    }
    if (bias != 0 && !Revoke()) return false;
    return TakeOwnerWord(self);
}

bool XMutant::TakeOwnerWord(uint32_t self) {
    // Sequentially consistent: a wait's count comes before this test.
    uint32_t owner = owner_.load();
    if (owner == self) {
        recursion_.store(recursion_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        return true;
    }
    if (owner != 0 || !owner_.compare_exchange_strong(owner, self)) return false;
    recursion_.store(1, std::memory_order_relaxed);
    return true;
}

bool XMutant::Revoke() {
    if (bias_.load() == 0) return true;
    if (!revoking_.load()) {
        revoking_.store(true);
        HeavyFence();
    }
    // After the fence a hold of the biased thread is either visible here or
    // will not happen: that thread sees revoking_ and backs off.
    if (bias_held_.load(std::memory_order_acquire)) return false;
    bias_.store(0, std::memory_order_release);
    return true;
}

// Runs with the dispatcher lock held: the wake is done here, not in ReleaseMutant.
void XMutant::Unacquire(const Waiter& waiter) {
    if (owner_thread_id() != waiter.thread_id) return;
    const uint32_t recursion = recursion_.load(std::memory_order_relaxed);
    if (recursion == 0) return;
    recursion_.store(recursion - 1, std::memory_order_relaxed);
    if (recursion > 1) return;
    if (bias_held_.load() && bias_.load() == waiter.thread_id) {
        bias_held_.store(false, std::memory_order_release);
    } else {
        owner_.store(0);
    }
    WakeWaiters();
}

}  // namespace kiv::kernel
