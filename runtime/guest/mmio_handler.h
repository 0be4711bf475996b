// Hardware-register accesses (the console's GPU and audio registers live at
// 0x7F000000-0x7FFFFFFF). Generated loads and stores test the address with
// IsInRange and go through CheckLoad / CheckStore inside the window.
//
// No registers are emulated by default: a load from an address no handler
// covers gives 0, a store is dropped, and each such address is logged once.
// A device model can claim a sub-range with RegisterRange.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "runtime/guest/guest_constants.h"

namespace kiv::runtime {

class MMIOHandler {
public:
    using ReadFunction = std::function<uint32_t(uint32_t address)>;
    using WriteFunction = std::function<void(uint32_t address, uint32_t value)>;

    // The process-wide handler; never null.
    static MMIOHandler* global_handler();

    static bool IsInRange(uint32_t address) {
        return address >= guest::kMmioRangeStart && address <= guest::kMmioRangeEnd;
    }

    // Claims [first, last] inside the window; false when the range leaves the
    // window, is reversed, or overlaps a range already claimed.
    bool RegisterRange(uint32_t first, uint32_t last, ReadFunction read, WriteFunction write);

    // False (and nothing touched) when the address is outside the window.
    bool CheckLoad(uint32_t address, uint32_t* value);
    bool CheckStore(uint32_t address, uint32_t value);

private:
    struct Range {
        uint32_t first;
        uint32_t last;
        ReadFunction read;
        WriteFunction write;
    };
    const Range* FindRange(uint32_t address) const;
    void ReportUnmapped(uint32_t address, bool is_store);

    mutable std::mutex mutex_;
    std::vector<Range> ranges_;
    std::unordered_set<uint32_t> reported_;
};

}  // namespace kiv::runtime
