// Memory the processor wrote that the device has to read again. Unlocking a
// texture hands its range here; the device, before it draws with texels,
// asks whether their range was invalidated and clears it once uploaded.
// Thread-safe: textures are filled on background loader threads too.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>

namespace d3d {

struct D3DDevice;

class GpuRangeTracker {
public:
    static GpuRangeTracker& Get();

    void Invalidate(const void* address, uint64_t size);
    // True when any byte of the range was invalidated and not yet cleared.
    bool IsInvalidated(const void* address, uint64_t size) const;
    // Forgets the invalidation of exactly this range (parts outside it stay).
    void Clear(const void* address, uint64_t size);
    void ClearAll();

private:
    mutable std::mutex mutex_;
    std::map<uintptr_t, uintptr_t> ranges_;  // begin -> end, disjoint and not touching
};

// Marks texels written by the processor for upload before the next draw that
// reads them; `device` may be null (no device yet).
void D3DDevice_InvalidateGpuRange(D3DDevice* device, const void* address, uint32_t size,
                                  uint32_t flags);

}  // namespace d3d
