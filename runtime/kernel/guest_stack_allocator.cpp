#include "runtime/kernel/guest_stack_allocator.h"

#include "runtime/kernel/kernel_constants.h"

namespace kiv::kernel {

GuestStackAllocator::GuestStackAllocator(uint32_t region_start, uint32_t region_size) {
    if (region_size > 0) free_[region_start] = region_size;
}

std::optional<uint32_t> GuestStackAllocator::Allocate(uint32_t size) {
    if (size == 0 || size > UINT32_MAX - kGuestStackGranularity) return std::nullopt;
    const uint32_t rounded = (size + kGuestStackGranularity - 1) & ~(kGuestStackGranularity - 1);
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = free_.begin(); it != free_.end(); ++it) {
        if (it->second < rounded) continue;
        const uint32_t start = it->first;
        const uint32_t remaining = it->second - rounded;
        free_.erase(it);
        if (remaining > 0) free_[start + rounded] = remaining;
        used_[start] = rounded;
        return start;
    }
    return std::nullopt;
}

bool GuestStackAllocator::Free(uint32_t address) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto used = used_.find(address);
    if (used == used_.end()) return false;
    uint32_t start = used->first;
    uint32_t size = used->second;
    used_.erase(used);
    auto next = free_.lower_bound(start);
    if (next != free_.end() && start + size == next->first) {
        size += next->second;
        next = free_.erase(next);
    }
    if (next != free_.begin()) {
        auto previous = std::prev(next);
        if (previous->first + previous->second == start) {
            start = previous->first;
            size += previous->second;
            free_.erase(previous);
        }
    }
    free_[start] = size;
    return true;
}

}  // namespace kiv::kernel
