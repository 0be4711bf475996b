// NotifyListener: the kernel object behind a notification listener handle.
// Its queue is guarded by the kernel's dispatcher lock, so that waits on the
// handle see it: the listener is signalled while notifications wait, and a
// wait takes nothing (XNotifyGetNext does).
#pragma once

#include <cstdint>
#include <deque>

#include "runtime/kernel/xobject.h"

namespace xapi {

struct Notification {
    uint32_t id = 0;
    uint32_t param = 0;
};

class NotifyListener : public kiv::kernel::XObject {
public:
    explicit NotifyListener(uint64_t areas);
    ~NotifyListener() override;

    bool Covers(uint32_t id) const;
    // Appends; past kNotifyQueueLimit the oldest is dropped.
    void Push(const Notification& notification);
    // The oldest waiting notification (with `match_id`, unless 0).
    bool TakeNext(uint32_t match_id, Notification* out);

protected:
    bool IsSignalled(const kiv::kernel::Waiter& waiter) const override;
    void Acquire(const kiv::kernel::Waiter& waiter) override;

private:
    const uint64_t areas_;
    std::deque<Notification> queue_;  // under the dispatcher lock
};

}  // namespace xapi
