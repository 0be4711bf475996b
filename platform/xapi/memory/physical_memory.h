// The console's physical-memory calls over the host's page allocator. Blocks
// are page-aligned, zero-filled and tracked by start address, so XPhysicalSize
// and XPhysicalFree accept exactly the pointers XPhysicalAlloc handed out.
#pragma once

#include <cstdint>

namespace xapi {

// Access (exactly one) and modifiers of the protect argument.
inline constexpr uint32_t kXPhysNoAccess = 0x01;
inline constexpr uint32_t kXPhysReadOnly = 0x02;
inline constexpr uint32_t kXPhysReadWrite = 0x04;
inline constexpr uint32_t kXPhysNoCache = 0x200;          // no effect on the host
inline constexpr uint32_t kXPhysWriteCombine = 0x400;     // no effect on the host
inline constexpr uint32_t kXPhysLargePages = 0x20000000;  // 64 KiB granularity

// size bytes rounded up to the page size. highest_address names a limit in the
// console's physical address space, which host addresses do not share: it is
// accepted and not applied. alignment 0 means the page size; otherwise it must
// be a power of two. Null for size 0, a bad alignment, an unknown protection,
// or when the host refuses.
void* XPhysicalAlloc(uint32_t size, uintptr_t highest_address, uint32_t alignment,
                     uint32_t protect);
// The allocation's size (page-rounded); 0 for anything XPhysicalAlloc did not return.
uint32_t XPhysicalSize(const void* address);
// Returns the allocation; anything else (null included) is ignored.
void XPhysicalFree(void* address);

}  // namespace xapi
