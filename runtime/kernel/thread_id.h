// Thread identifiers as the console's system hands them out: every host
// thread that asks gets one, and kernel threads get theirs at creation.
#pragma once

#include <cstdint>

namespace kiv::kernel {

uint32_t AllocateThreadId();
// The calling thread's id, assigned on first use.
uint32_t CurrentThreadId();
// Kernel threads adopt the id chosen at their creation before they run.
void SetCurrentThreadId(uint32_t id);

}  // namespace kiv::kernel
