// A mutant: a lock owned by one thread at a time, recursive for its owner.
// Only the owner can release it; it is free again when every acquisition
// has been released.
//
// An uncontended acquire or release never takes the dispatcher lock, and for
// the thread that created the mutant it takes no atomic read-modify-write
// either: the mutant starts biased to its creator, who takes and frees it
// with plain stores (see heavy_fence.h). The first other thread that asks
// for it revokes the bias for good, waiting until the creator has let go;
// from then on every thread takes the owner word by compare-and-swap. The
// recursion count is touched only by the owner.
#pragma once

#include "runtime/kernel/xobject.h"

namespace kiv::kernel {

class XMutant final : public XObject {
public:
    // initial_owner: the creating thread owns it once.
    explicit XMutant(bool initial_owner);

    // False, and nothing changed, when the calling thread is not the owner.
    bool ReleaseMutant();
    uint32_t owner_thread_id() const;  // 0 = free
    uint32_t recursion() const { return recursion_.load(std::memory_order_relaxed); }
    // Takes the mutant without waiting when no other thread holds it or asks
    // for the bias to go, or recurses for its owner; false (nothing changed)
    // otherwise. Never takes the dispatcher lock on success.
    bool TryLock();

protected:
    bool IsSignalled(const Waiter& waiter) const override;
    // Never called: the mutant is taken only through TryAcquire.
    void Acquire(const Waiter& waiter) override;
    bool acquires_outside_lock() const override { return true; }
    void BeginWait(const Waiter& waiter) override;
    bool TryAcquireUnlocked(uint32_t thread_id) override;
    bool TryAcquire(const Waiter& waiter) override;
    void Unacquire(const Waiter& waiter) override;

private:
    bool TryAcquireLocked(uint32_t thread_id);
    // Swaps the owner word from 0, or counts a recursion of its owner.
    bool TakeOwnerWord(uint32_t thread_id);
    // Lock held: starts the revocation of the bias (once) and ends it when
    // the biased thread does not hold the mutant; false while it does.
    bool Revoke();

    // Owner taken by compare-and-swap once the bias is gone.
    std::atomic<uint32_t> owner_{0};
    std::atomic<uint32_t> recursion_{0};
    // The thread the mutant is biased to (0: none, for good once cleared),
    // whether that thread holds it (written by that thread only), and whether
    // another thread has asked for the bias to go (set once, lock held).
    std::atomic<uint32_t> bias_{0};
    std::atomic<bool> bias_held_{false};
    std::atomic<bool> revoking_{false};
};

}  // namespace kiv::kernel
