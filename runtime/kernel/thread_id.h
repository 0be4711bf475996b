// Thread identifiers as the console's system hands them out: every host
// thread that asks gets one, and kernel threads get theirs at creation.
#pragma once

#include <cstdint>

namespace kiv::kernel {

uint32_t AllocateThreadId();

namespace thread_id_detail {
inline constinit thread_local uint32_t t_id = 0;
}

// The calling thread's id, assigned on first use. Inline: every lock
// operation asks for it.
inline uint32_t CurrentThreadId() {
    uint32_t& id = thread_id_detail::t_id;
    if (id == 0) id = AllocateThreadId();
    return id;
}
// Kernel threads adopt the id chosen at their creation before they run.
void SetCurrentThreadId(uint32_t id);

}  // namespace kiv::kernel
