#include "runtime/guest/critical_region.h"

#include "runtime/guest/guest_constants.h"

namespace kiv::thread {

std::recursive_mutex& global_critical_region::mutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

std::atomic<uint32_t>& global_critical_region::nesting() {
    static std::atomic<uint32_t> nesting{0};
    return nesting;
}

}  // namespace kiv::thread

namespace kiv::guest {

using kiv::thread::global_critical_region;

namespace {
// Entries of this thread: a leave without an entry must not unlock a mutex
// the thread does not hold (undefined behaviour) or drive the counter below 0.
thread_local uint32_t t_depth = 0;
}  // namespace

void WriteMsr(PPCContext& ctx, uint64_t value, bool from_r13) {
    ctx.msr = (ctx.msr & ~kMsrWritableBits) | (static_cast<uint32_t>(value) & kMsrWritableBits);
    if (from_r13) {
        global_critical_region::mutex().lock();
        global_critical_region::nesting().fetch_add(1);
        ++t_depth;
    } else if (t_depth > 0) {
        --t_depth;
        global_critical_region::nesting().fetch_sub(1);
        global_critical_region::mutex().unlock();
    }
}

uint32_t ReadMsr() {
    std::lock_guard<std::recursive_mutex> lock(global_critical_region::mutex());
    return global_critical_region::nesting().load() == 0 ? kMsrInterruptsEnabled : 0;
}

}  // namespace kiv::guest
