// The machine-state critical region. The console libraries mask interrupts
// by writing the machine state from r13 and unmask it by writing a saved
// state back; here that is one process-wide recursive mutex plus an atomic
// nesting counter, and a read reports interrupts on only outside the region.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "runtime/guest/ppc_context.h"

namespace kiv::thread {

class global_critical_region {
public:
    static std::recursive_mutex& mutex();
    static std::atomic<uint32_t>& nesting();
};

}  // namespace kiv::thread

namespace kiv::guest {

// A write of the machine state: bits 0x8020 take the written value's; from
// r13 it enters the region, from any other register it leaves it (a leave
// without an entry on this thread changes only the bits).
void WriteMsr(PPCContext& ctx, uint64_t value, bool from_r13);

// 0x8000 outside the region, 0 inside (the read waits for other holders).
uint32_t ReadMsr();

}  // namespace kiv::guest
