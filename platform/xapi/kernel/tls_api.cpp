#include "platform/xapi/kernel/tls_api.h"

#include "platform/xapi/kernel/kernel_api_constants.h"
#include "runtime/kernel/tls_slots.h"

namespace xapi {

uint32_t TlsAlloc() { return kiv::kernel::AllocateTlsSlot().value_or(kTlsOutOfIndexes); }
bool TlsFree(uint32_t slot) { return kiv::kernel::FreeTlsSlot(slot); }
void* TlsGetValue(uint32_t slot) { return kiv::kernel::GetTlsValue(slot); }
bool TlsSetValue(uint32_t slot, void* value) { return kiv::kernel::SetTlsValue(slot, value); }

}  // namespace xapi
