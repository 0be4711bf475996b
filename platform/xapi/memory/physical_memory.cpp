// Physical memory over mmap. Over-maps by the alignment and trims the ends so
// that any power-of-two alignment can be honoured.
#include "platform/xapi/memory/physical_memory.h"

#include <sys/mman.h>

#include <cstddef>
#include <map>
#include <mutex>

#include "platform/xapi/memory/memory_constants.h"

namespace xapi {
namespace {

struct Mapping {
    std::size_t length;  // bytes mapped, page-rounded
};

std::mutex& RegistryLock() {
    static std::mutex lock;
    return lock;
}

std::map<uintptr_t, Mapping>& Registry() {
    static std::map<uintptr_t, Mapping> registry;
    return registry;
}

bool ProtectionFor(uint32_t protect, int* prot) {
    constexpr uint32_t kModifiers = kXPhysNoCache | kXPhysWriteCombine | kXPhysLargePages;
    switch (protect & ~kModifiers) {
        case kXPhysNoAccess:
            *prot = PROT_NONE;
            return true;
        case kXPhysReadOnly:
            *prot = PROT_READ;
            return true;
        case kXPhysReadWrite:
            *prot = PROT_READ | PROT_WRITE;
            return true;
        default:
            return false;
    }
}

std::size_t RoundUp(std::size_t value, std::size_t granularity) {
    return (value + granularity - 1) / granularity * granularity;
}

}  // namespace

void* XPhysicalAlloc(uint32_t size, uintptr_t /*highest_address*/, uint32_t alignment,
                     uint32_t protect) {
    int prot = 0;
    if (size == 0 || !ProtectionFor(protect, &prot)) return nullptr;
    if (alignment != 0 && (alignment & (alignment - 1)) != 0) return nullptr;
    const std::size_t page = (protect & kXPhysLargePages) ? kXPhysLargePageSize : kXPhysPageSize;
    const std::size_t align = alignment > page ? alignment : page;
    const std::size_t length = RoundUp(size, page);
    if (length > UINT32_MAX) return nullptr;  // its size must fit XPhysicalSize
    const std::size_t span = length + (align > kXPhysPageSize ? align : 0);

    void* mapped = mmap(nullptr, span, prot, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    const uintptr_t base = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t start = RoundUp(base, align);
    if (start > base) munmap(mapped, start - base);
    const uintptr_t end = start + length;
    if (base + span > end) munmap(reinterpret_cast<void*>(end), base + span - end);

    std::lock_guard<std::mutex> guard(RegistryLock());
    Registry()[start] = Mapping{length};
    return reinterpret_cast<void*>(start);
}

uint32_t XPhysicalSize(const void* address) {
    std::lock_guard<std::mutex> guard(RegistryLock());
    auto it = Registry().find(reinterpret_cast<uintptr_t>(address));
    return it == Registry().end() ? 0 : static_cast<uint32_t>(it->second.length);
}

void XPhysicalFree(void* address) {
    std::size_t length = 0;
    {
        std::lock_guard<std::mutex> guard(RegistryLock());
        auto it = Registry().find(reinterpret_cast<uintptr_t>(address));
        if (it == Registry().end()) return;
        length = it->second.length;
        Registry().erase(it);
    }
    munmap(address, length);
}

}  // namespace xapi
