// The Allocator's lock: a platform mutant with a fast path for the thread
// that opened it. Until any other thread asks for the lock, that thread takes
// and frees it with plain stores and no system call (the main thread makes
// nearly all of the game's allocations); the first other thread revokes the
// bias for good, after which every thread goes through the mutant. The rare
// side pays for the asymmetry with the platform's process-wide barrier;
// without that barrier there is no bias. Not recursive: the allocator never
// takes its lock twice.
#pragma once

#include <atomic>
#include <cstdint>

namespace game {

namespace allocator_lock_detail {

// A per-thread number for the bias test, inline so that the fast path makes
// no call. Unique for the life of the process (0 = not yet assigned).
inline constinit thread_local uint32_t t_thread = 0;
uint32_t AssignThread();

inline uint32_t CurrentThread() {
    const uint32_t thread = t_thread;
    return thread != 0 ? thread : AssignThread();
}

}  // namespace allocator_lock_detail

class AllocatorLock {
public:
    AllocatorLock() = default;
    ~AllocatorLock() { Close(); }
    AllocatorLock(const AllocatorLock&) = delete;
    AllocatorLock& operator=(const AllocatorLock&) = delete;

    // Creates the mutant, biased to the calling thread; false when it cannot.
    bool Open();
    void Close();
    bool is_open() const { return mutant_ != 0; }

    // False when the wait fails (the lock is not held).
    bool Lock() {
        if (biased_thread_ == allocator_lock_detail::CurrentThread() &&
            !revoking_.load(std::memory_order_relaxed)) {
            held_.store(true, std::memory_order_relaxed);
            // Pairs with the revoker's barrier: either this load sees the
            // revocation or the revoker sees the hold and waits for its end.
            std::atomic_signal_fence(std::memory_order_seq_cst);
            if (!revoking_.load(std::memory_order_relaxed)) return true;
            held_.store(false, std::memory_order_release);
        }
        return LockSlow();
    }

    void Unlock() {
        // Only the biased thread ever sets held_, and only the holder
        // unlocks: a set flag means the caller holds the fast path.
        if (held_.load(std::memory_order_relaxed)) {
            held_.store(false, std::memory_order_release);
            return;
        }
        ReleaseMutant();
    }

private:
    // Through the mutant; the first holder that finds the bias still in place
    // revokes it.
    bool LockSlow();
    void ReleaseMutant();

    uint32_t mutant_ = 0;         // handle
    uint32_t biased_thread_ = 0;  // 0: no bias (it never matches a thread)
    // Whether the biased thread holds the lock through its fast path (written
    // by that thread only), and whether the bias is going (set once).
    std::atomic<bool> held_{false};
    std::atomic<bool> revoking_{false};
    bool revoked_ = false;  // read and written with the mutant held
};

}  // namespace game
