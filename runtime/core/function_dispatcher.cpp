#include "runtime/core/function_dispatcher.h"

#include "runtime/guest/function_table.h"

namespace kiv {

FunctionDispatcher::FunctionDispatcher(uint8_t* memory_base, const PPCFuncMapping* function_table)
    : memory_base_(memory_base), entries_(runtime::TableEntries(function_table)) {}

PPCFunc* FunctionDispatcher::Find(uint32_t guest_address) const {
    if (entry_function_ != nullptr && guest_address == entry_address_) return entry_function_;
    return runtime::FindFunction(entries_, guest_address);
}

bool FunctionDispatcher::BindEntry(uint32_t guest_address, PPCFunc* function) {
    if (function == nullptr) return false;
    PPCFunc* held = runtime::FindFunction(entries_, guest_address);
    if (held != nullptr && held != function) return false;
    entry_address_ = guest_address;
    entry_function_ = function;
    return true;
}

bool FunctionDispatcher::Call(PPCContext& ctx, uint32_t guest_address) const {
    PPCFunc* function = Find(guest_address);
    if (function == nullptr) return false;
    function(ctx, memory_base_);
    return true;
}

}  // namespace kiv
