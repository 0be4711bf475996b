// A mutant: a lock owned by one thread at a time, recursive for its owner.
// Only the owner can release it; it is free again when every acquisition
// has been released.
#pragma once

#include "runtime/kernel/xobject.h"

namespace kiv::kernel {

class XMutant : public XObject {
public:
    // initial_owner: the creating thread owns it once.
    explicit XMutant(bool initial_owner);

    // False, and nothing changed, when the calling thread is not the owner.
    bool ReleaseMutant();
    uint32_t owner_thread_id() const;  // 0 = free
    uint32_t recursion() const;

protected:
    bool IsSignalled(const Waiter& waiter) const override;
    void Acquire(const Waiter& waiter) override;

private:
    uint32_t owner_ = 0;
    uint32_t recursion_ = 0;
};

}  // namespace kiv::kernel
