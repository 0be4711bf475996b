// The base of every kernel object: an intrusive atomic reference count and
// the waitable state. Waitable state is guarded by one dispatcher lock, so
// that a single wait can cover several objects (wait-all takes them all at
// once), but each object keeps its own queue of waiters: a change wakes only
// the waits that cover that object, and each re-tests what it waits for.
// Mutants are the exception to the lock: their owner and recursion count
// change without it on the uncontended path (see XMutant).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>

namespace kiv::kernel {

// Who is waiting, as the objects' tests need it.
struct Waiter {
    uint32_t thread_id;
    uint64_t start_epoch;  // pulses after this release the waiter
};

// One wait's place in one object's queue; lives on the waiting thread's stack.
struct WaitLink {
    std::condition_variable* wake = nullptr;
    WaitLink* previous = nullptr;
    WaitLink* next = nullptr;
};

class XObject {
public:
    XObject(const XObject&) = delete;
    XObject& operator=(const XObject&) = delete;

    void Retain();
    // Deletes the object when the last reference goes.
    void Release();
    uint32_t ref_count() const { return ref_count_.load(); }

    // Waits until the object is signalled (and takes it, where taking means
    // something: an auto-reset event resets, a semaphore counts down, a mutant
    // becomes owned). timeout in 100-ns units: negative = relative, positive =
    // absolute system time, 0 = test only, null = no limit. Returns
    // kStatusSuccess or kStatusTimeout. The reason and mode are accepted for
    // the console's signature; nothing here is alertable (no queued calls).
    uint32_t Wait(uint32_t wait_reason, uint32_t processor_mode, bool alertable,
                  const int64_t* timeout);

    // Wait-any returns kStatusWait0 + the index of the first signalled object
    // (in order); wait-all takes all of them at once and returns kStatusWait0.
    // More than kMaximumWaitObjects objects (or none) give kStatusInvalidParameter.
    static uint32_t WaitMultiple(std::span<XObject* const> objects, bool wait_all,
                                 const int64_t* timeout);

protected:
    XObject() = default;
    virtual ~XObject() = default;

    // Both run with the dispatcher lock held.
    virtual bool IsSignalled(const Waiter& waiter) const = 0;
    virtual void Acquire(const Waiter& waiter) = 0;

    // Takes the object when it is signalled (lock held); false, nothing
    // changed, otherwise.
    virtual bool TryAcquire(const Waiter& waiter);

    // Objects whose state also changes outside the dispatcher lock (mutants)
    // override the rest. Their TryAcquire can fail after IsSignalled said yes,
    // as another thread got there first; TryAcquireUnlocked is the
    // uncontended take without the lock; Unacquire gives back a TryAcquire of
    // a wait-all that could not take every object; BeginWait runs once per
    // wait, after it is queued and before it first tests the object. All but
    // TryAcquireUnlocked run with the lock held.
    virtual bool acquires_outside_lock() const { return false; }
    virtual bool TryAcquireUnlocked(uint32_t /*thread_id*/) { return false; }
    virtual void Unacquire(const Waiter& /*waiter*/) {}
    virtual void BeginWait(const Waiter& /*waiter*/) {}

    static std::mutex& dispatcher_mutex();
    // Wakes the waits covering this object to re-test; dispatcher lock held.
    void WakeWaiters();
    // A new pulse epoch (lock held): waiters that started before it qualify.
    static uint64_t NextPulseEpoch();

    // Waits currently covering this object. Counted before a wait first tests
    // the object, so a change made outside the lock that then reads 0 here
    // cannot have been missed by a wait.
    uint32_t waiter_count() const { return waiter_count_.load(); }

private:
    // Takes what the wait asks for, or nothing (lock held).
    static bool TryTake(std::span<XObject* const> objects, bool wait_all, const Waiter& waiter,
                        uint32_t* status);
    void Enqueue(WaitLink& link);  // lock held
    void Dequeue(WaitLink& link);  // lock held

    std::atomic<uint32_t> ref_count_{1};
    std::atomic<uint32_t> waiter_count_{0};
    WaitLink* queue_head_ = nullptr;  // dispatcher lock
};

}  // namespace kiv::kernel
