// Thread-local storage slots: a process-wide set of slot numbers, each
// thread with its own value per slot. A freshly allocated slot reads as null
// on every thread, whatever an earlier owner of the number stored.
#pragma once

#include <cstdint>
#include <optional>

namespace kiv::kernel {

std::optional<uint32_t> AllocateTlsSlot();
bool FreeTlsSlot(uint32_t slot);
// Both fail (null / false) for a slot that is not allocated.
void* GetTlsValue(uint32_t slot);
bool SetTlsValue(uint32_t slot, void* value);

}  // namespace kiv::kernel
