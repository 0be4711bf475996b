// Lookups in the function table and the indirect-call table.
//
// RegisterImage makes an image the one the runtime resolves against; call it
// before any guest thread runs. FillIndirectCallTable then writes the host
// pointer of every function into the indirect-call table in guest memory
// (image_base + image_size, 8 bytes per 4-byte instruction, host byte order).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "runtime/guest/image_info.h"

namespace kiv::runtime {

// The pairs of a zero-terminated table, without the terminator.
std::span<const PPCFuncMapping> TableEntries(const PPCFuncMapping* table);

// Binary search over sorted pairs; null when the address starts no function.
PPCFunc* FindFunction(std::span<const PPCFuncMapping> entries, uint32_t address);

// True when the pairs rise strictly by guest address and no host function
// appears twice (a null host pointer counts as a fault).
bool IsWellFormedTable(std::span<const PPCFuncMapping> entries);

void RegisterImage(const PPCImageInfo& info);

// Host function for a guest address in the registered table; null when the
// address is not a function (callers log and do not call).
PPCFunc* ResolveIndirectFunction(uint32_t address);

// Writes the registered-or-given image's functions into its indirect-call table.
void FillIndirectCallTable(uint8_t* base, const PPCImageInfo& info);

// Where the indirect-call fast path looks: set by RegisterImage.
struct IndirectCallLayout {
    uint32_t code_base = 0;
    uint32_t range_end = 0;  // offsets from code_base below this use the table
    uint32_t table_address = 0;
};
const IndirectCallLayout& ActiveIndirectCallLayout();

}  // namespace kiv::runtime
