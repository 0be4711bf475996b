// An event: manual-reset events stay signalled until reset and release every
// waiter; auto-reset events release one waiter and reset as it is released.
#pragma once

#include "runtime/kernel/xobject.h"

namespace kiv::kernel {

class XEvent : public XObject {
public:
    XEvent(bool manual_reset, bool initial_state)
        : manual_reset_(manual_reset), signalled_(initial_state) {}

    // Each returns the state before the call (1 signalled, 0 not).
    int32_t Set();
    int32_t Reset();
    // Releases the threads waiting right now (all of them, or one for an
    // auto-reset event) and leaves the event not signalled.
    int32_t Pulse();

    bool manual_reset() const { return manual_reset_; }
    bool signalled() const;

protected:
    bool IsSignalled(const Waiter& waiter) const override;
    void Acquire(const Waiter& waiter) override;

private:
    const bool manual_reset_;
    bool signalled_;
    uint64_t pulse_epoch_ = 0;
    uint32_t pulse_releases_ = 0;
};

}  // namespace kiv::kernel
