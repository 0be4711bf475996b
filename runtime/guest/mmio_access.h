// Word loads and stores that may reach the hardware-register window: inside
// it they go to the process-wide MMIO handler (values in host order, as the
// registers hold them), outside it to guest memory as usual.
#pragma once

#include <cstdint>

#include "runtime/guest/guest_memory.h"
#include "runtime/guest/mmio_handler.h"

namespace kiv::runtime {

inline uint32_t LoadU32OrRegister(uint8_t* base, uint32_t address) {
    if (MMIOHandler::IsInRange(address)) {
        uint32_t value = 0;
        MMIOHandler::global_handler()->CheckLoad(address, &value);
        return value;
    }
    return guest::LoadU32(base, address);
}

inline void StoreU32OrRegister(uint8_t* base, uint32_t address, uint32_t value) {
    if (MMIOHandler::IsInRange(address)) {
        MMIOHandler::global_handler()->CheckStore(address, value);
        return;
    }
    guest::StoreU32(base, address, value);
}

}  // namespace kiv::runtime
