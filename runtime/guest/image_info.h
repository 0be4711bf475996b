// The image description and the function table that a program hands the
// runtime: where the guest code lies and which host function stands for each
// guest function address.
#pragma once

#include <cstdint>

#include "runtime/guest/ppc_context.h"

namespace kiv::kernel {
class KernelState;
}

// One function-table pair. A table is sorted by guest address, free of
// duplicate guest or host entries, and ended by a pair of zeros.
struct PPCFuncMapping {
    uint64_t guest;
    PPCFunc* host;
};

struct PPCImageInfo {
    uint32_t code_base;
    uint32_t code_size;
    uint32_t image_base;
    uint32_t image_size;
    const PPCFuncMapping* function_table;
    bool init_guest_heap;
    void (*post_setup)(kiv::kernel::KernelState* kernel_state);
    uint8_t reserved[8];
};

static_assert(sizeof(PPCFuncMapping) == 16);
static_assert(sizeof(PPCImageInfo) == 48);
