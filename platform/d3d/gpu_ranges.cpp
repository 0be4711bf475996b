#include "platform/d3d/gpu_ranges.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace d3d {

namespace {

// [begin, end) of a range, clamped at the top of the address space.
std::pair<uintptr_t, uintptr_t> Span(const void* address, uint64_t size) {
    const auto begin = reinterpret_cast<uintptr_t>(address);
    const uintptr_t room = std::numeric_limits<uintptr_t>::max() - begin;
    return {begin, begin + static_cast<uintptr_t>(std::min<uint64_t>(size, room))};
}

}  // namespace

GpuRangeTracker& GpuRangeTracker::Get() {
    static GpuRangeTracker tracker;
    return tracker;
}

void GpuRangeTracker::Invalidate(const void* address, uint64_t size) {
    auto [begin, end] = Span(address, size);
    if (begin == end) return;
    std::lock_guard lock(mutex_);
    // Merge with every range that overlaps or touches [begin, end).
    auto it = ranges_.upper_bound(begin);
    if (it != ranges_.begin() && std::prev(it)->second >= begin) --it;
    while (it != ranges_.end() && it->first <= end) {
        begin = std::min(begin, it->first);
        end = std::max(end, it->second);
        it = ranges_.erase(it);
    }
    ranges_.emplace(begin, end);
}

bool GpuRangeTracker::IsInvalidated(const void* address, uint64_t size) const {
    const auto [begin, end] = Span(address, size);
    if (begin == end) return false;
    std::lock_guard lock(mutex_);
    auto it = ranges_.lower_bound(end);
    return it != ranges_.begin() && std::prev(it)->second > begin;
}

void GpuRangeTracker::Clear(const void* address, uint64_t size) {
    const auto [begin, end] = Span(address, size);
    if (begin == end) return;
    std::lock_guard lock(mutex_);
    auto it = ranges_.upper_bound(begin);
    if (it != ranges_.begin()) --it;
    while (it != ranges_.end() && it->first < end) {
        const auto [first, last] = *it;
        if (last <= begin) {
            ++it;
            continue;
        }
        it = ranges_.erase(it);
        if (first < begin) ranges_.emplace(first, begin);
        if (last > end) ranges_.emplace(end, last);
    }
}

void GpuRangeTracker::ClearAll() {
    std::lock_guard lock(mutex_);
    ranges_.clear();
}

void D3DDevice_InvalidateGpuRange(D3DDevice* /*device*/, const void* address, uint32_t size,
                                  uint32_t /*flags*/) {
    GpuRangeTracker::Get().Invalidate(address, size);
}

}  // namespace d3d
