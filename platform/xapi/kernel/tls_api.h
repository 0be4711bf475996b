// The console's thread-local storage calls: a process-wide set of slots,
// each thread with its own value per slot (null until set).
#pragma once

#include <cstdint>

namespace xapi {

// A slot number, or kTlsOutOfIndexes when all are taken.
uint32_t TlsAlloc();
bool TlsFree(uint32_t slot);
// Null for a slot that is not allocated or was not set on this thread.
void* TlsGetValue(uint32_t slot);
bool TlsSetValue(uint32_t slot, void* value);

}  // namespace xapi
