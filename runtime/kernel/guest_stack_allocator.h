// Hands out guest stacks from one region of guest memory: first fit over a
// sorted free list, sizes rounded up to whole pages, neighbours merged on free.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace kiv::kernel {

class GuestStackAllocator {
public:
    GuestStackAllocator(uint32_t region_start, uint32_t region_size);

    // Lowest guest address of a stack of at least size bytes; empty when the
    // region has no room (or size is 0).
    std::optional<uint32_t> Allocate(uint32_t size);
    // Gives back a stack by the address Allocate returned; false for any other.
    bool Free(uint32_t address);

private:
    std::mutex mutex_;
    std::map<uint32_t, uint32_t> free_;  // start -> size
    std::map<uint32_t, uint32_t> used_;  // start -> size
};

}  // namespace kiv::kernel
