// Indirect calls (through ctr, a function pointer or a virtual table): one
// range test and one table load in the common case, the runtime's lookup
// only for misses.
#pragma once

#include <cstdint>
#include <cstring>

#include "runtime/guest/function_table.h"
#include "runtime/guest/guest_constants.h"
#include "runtime/guest/guest_memory.h"
#include "runtime/guest/ppc_context.h"

namespace kiv::runtime {

// Host function for target t. A miss of the table (out of range or a zero
// entry) stores t in indirect_target and asks ResolveIndirectFunction, which
// gives null for an address that is not a function.
inline PPCFunc* LookupIndirect(PPCContext& ctx, uint8_t* base, uint32_t target) {
    const IndirectCallLayout& layout = ActiveIndirectCallLayout();
    const uint32_t offset = (target - layout.code_base) & guest::kInstructionAlignMask;
    if (offset < layout.range_end) {
        uint64_t entry;
        std::memcpy(
            &entry,
            guest::Translate(base, layout.table_address + (offset << guest::kIndirectEntryShift)),
            sizeof(entry));
        if (entry != 0) return reinterpret_cast<PPCFunc*>(entry);
    }
    ctx.indirect_target = target;
    return ResolveIndirectFunction(target);
}

// Logs a call whose target is not a function; the call is then skipped.
void ReportIndirectMiss(const PPCContext& ctx, uint32_t target);

// The whole call: lr = return address, look up, call with the same context.
inline void CallIndirect(PPCContext& ctx, uint8_t* base, uint32_t target, uint32_t return_address) {
    ctx.lr = return_address;
    PPCFunc* function = LookupIndirect(ctx, base, target);
    if (function == nullptr) {
        ReportIndirectMiss(ctx, target);
        return;
    }
    function(ctx, base);
}

}  // namespace kiv::runtime
