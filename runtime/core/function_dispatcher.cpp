#include "runtime/core/function_dispatcher.h"

#include "runtime/guest/function_table.h"

namespace kiv {

FunctionDispatcher::FunctionDispatcher(uint8_t* memory_base, const PPCFuncMapping* function_table)
    : memory_base_(memory_base), entries_(runtime::TableEntries(function_table)) {}

PPCFunc* FunctionDispatcher::Find(uint32_t guest_address) const {
    return runtime::FindFunction(entries_, guest_address);
}

bool FunctionDispatcher::Call(PPCContext& ctx, uint32_t guest_address) const {
    PPCFunc* function = Find(guest_address);
    if (function == nullptr) return false;
    function(ctx, memory_base_);
    return true;
}

}  // namespace kiv
