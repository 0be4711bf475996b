// A counting semaphore: signalled while its count is above 0; each released
// waiter takes one.
#pragma once

#include "runtime/kernel/xobject.h"

namespace kiv::kernel {

class XSemaphore : public XObject {
public:
    // The caller keeps 0 <= initial <= maximum and maximum > 0.
    XSemaphore(int32_t initial_count, int32_t maximum_count)
        : count_(initial_count), maximum_(maximum_count) {}

    // Adds count (> 0); false, and nothing changed, when that would pass the
    // maximum. previous receives the count before the call when not null.
    bool ReleaseSemaphore(int32_t count, int32_t* previous);
    int32_t count() const;

protected:
    bool IsSignalled(const Waiter&) const override { return count_ > 0; }
    void Acquire(const Waiter&) override { --count_; }

private:
    int32_t count_;
    const int32_t maximum_;
};

}  // namespace kiv::kernel
