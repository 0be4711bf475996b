// Over-maps by the alignment and trims both ends, so that any power-of-two
// alignment can be honoured with the host's page-granular mappings.
#include "runtime/memory/page_mapping.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace kiv::memory {
namespace {

int Protection(PageAccess access) {
    switch (access) {
        case PageAccess::kNone:
            return PROT_NONE;
        case PageAccess::kRead:
            return PROT_READ;
        case PageAccess::kReadWrite:
            return PROT_READ | PROT_WRITE;
    }
    return PROT_NONE;
}

std::size_t RoundUp(std::size_t value, std::size_t granularity) {
    return (value + granularity - 1) / granularity * granularity;
}

}  // namespace

std::size_t HostPageSize() {
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return page;
}

void* MapPages(std::size_t length, std::size_t alignment, PageAccess access) {
    const std::size_t page = HostPageSize();
    if (length == 0 || (alignment & (alignment - 1)) != 0) return nullptr;
    const std::size_t align = alignment > page ? alignment : page;
    if (length > SIZE_MAX - align - page) return nullptr;
    const std::size_t rounded = RoundUp(length, page);
    const std::size_t span = rounded + (align > page ? align : 0);

    void* mapped = mmap(nullptr, span, Protection(access), MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    const uintptr_t base = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t start = RoundUp(base, align);
    if (start > base) munmap(mapped, start - base);
    const uintptr_t end = start + rounded;
    if (base + span > end) munmap(reinterpret_cast<void*>(end), base + span - end);
    return reinterpret_cast<void*>(start);
}

void UnmapPages(void* address, std::size_t length) {
    if (address == nullptr || length == 0) return;
    munmap(address, RoundUp(length, HostPageSize()));
}

}  // namespace kiv::memory
