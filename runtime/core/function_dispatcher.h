// Runs guest functions by address through the registered function table, for
// runtime services that call back into the game (the main thread's entry,
// audio callbacks).
#pragma once

#include <cstdint>
#include <span>

#include "runtime/guest/image_info.h"

namespace kiv {

class FunctionDispatcher {
public:
    // The table must outlive the dispatcher (it is the program's constant table).
    FunctionDispatcher(uint8_t* memory_base, const PPCFuncMapping* function_table);

    uint8_t* memory_base() const { return memory_base_; }

    // Host function of the guest function starting at guest_address; null for none.
    PPCFunc* Find(uint32_t guest_address) const;

    // Makes guest_address start function as well as what the table says: an
    // image names its own entry address, which the program's table need not
    // hold. False, changing nothing, when the table maps the address to
    // another function. One binding at a time; a later call replaces it.
    // Call before any guest thread runs.
    bool BindEntry(uint32_t guest_address, PPCFunc* function);

    // Runs that function on ctx, which carries its arguments and receives its
    // results; false (and nothing runs) when there is none.
    bool Call(PPCContext& ctx, uint32_t guest_address) const;

private:
    uint8_t* memory_base_;
    std::span<const PPCFuncMapping> entries_;
    uint32_t entry_address_ = 0;
    PPCFunc* entry_function_ = nullptr;
};

}  // namespace kiv
