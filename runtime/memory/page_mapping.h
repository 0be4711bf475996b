// Pages straight from the host's virtual memory, for layers above the runtime
// that manage their own blocks (the console's physical memory): zero-filled,
// private, at any power-of-two alignment.
#pragma once

#include <cstddef>

namespace kiv::memory {

enum class PageAccess { kNone, kRead, kReadWrite };

// The host's page size.
std::size_t HostPageSize();

// length bytes (rounded up to the host's page size) starting at a multiple of
// alignment, which must be 0 or a power of two; below the page size it means
// the page size. Null for length 0, a bad alignment, or when the host refuses.
void* MapPages(std::size_t length, std::size_t alignment, PageAccess access);

// Gives back pages of MapPages; length as it was given there.
void UnmapPages(void* address, std::size_t length);

}  // namespace kiv::memory
