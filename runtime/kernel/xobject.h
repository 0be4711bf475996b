// The base of every kernel object: an intrusive atomic reference count and
// the waitable state. All waitable state of all objects is guarded by one
// dispatcher lock with one wake-up signal, so that a single wait can cover
// several objects; a change that may satisfy a waiter wakes every waiter,
// and each re-tests what it waits for.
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
    static uint32_t WaitMultiple(std::span<XObject* const> objects, bool wait_all,
                                 const int64_t* timeout);

protected:
    XObject() = default;
    virtual ~XObject() = default;

    // Both run with the dispatcher lock held.
    virtual bool IsSignalled(const Waiter& waiter) const = 0;
    virtual void Acquire(const Waiter& waiter) = 0;

    static std::mutex& dispatcher_mutex();
    // Wakes every waiter to re-test; call after a change, lock held or not.
    static void WakeWaiters();
    // A new pulse epoch (lock held): waiters that started before it qualify.
    static uint64_t NextPulseEpoch();

    // Waits currently covering this object (lock held).
    uint32_t waiter_count() const { return waiter_count_; }

private:
    static std::condition_variable& wake_signal();

    std::atomic<uint32_t> ref_count_{1};
    uint32_t waiter_count_ = 0;
};

}  // namespace kiv::kernel
