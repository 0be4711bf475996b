// Physical memory over the runtime's page mapping, which honours any
// power-of-two alignment.
#include "platform/xapi/memory/physical_memory.h"

#include <cstddef>
#include <map>
#include <mutex>

#include "platform/xapi/memory/memory_constants.h"
#include "runtime/memory/page_mapping.h"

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

using kiv::memory::PageAccess;

bool AccessFor(uint32_t protect, PageAccess* access) {
    constexpr uint32_t kModifiers = kXPhysNoCache | kXPhysWriteCombine | kXPhysLargePages;
    switch (protect & ~kModifiers) {
        case kXPhysNoAccess:
            *access = PageAccess::kNone;
            return true;
        case kXPhysReadOnly:
            *access = PageAccess::kRead;
            return true;
        case kXPhysReadWrite:
            *access = PageAccess::kReadWrite;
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
    PageAccess access = PageAccess::kNone;
    if (size == 0 || !AccessFor(protect, &access)) return nullptr;
    if (alignment != 0 && (alignment & (alignment - 1)) != 0) return nullptr;
    const std::size_t page = (protect & kXPhysLargePages) ? kXPhysLargePageSize : kXPhysPageSize;
    const std::size_t align = alignment > page ? alignment : page;
    const std::size_t length = RoundUp(size, page);
    if (length > UINT32_MAX) return nullptr;  // its size must fit XPhysicalSize
    void* block = kiv::memory::MapPages(length, align, access);
    if (block == nullptr) return nullptr;

    std::lock_guard<std::mutex> guard(RegistryLock());
    Registry()[reinterpret_cast<uintptr_t>(block)] = Mapping{length};
    return block;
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
    kiv::memory::UnmapPages(address, length);
}

}  // namespace xapi
