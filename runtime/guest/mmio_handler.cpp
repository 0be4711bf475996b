#include "runtime/guest/mmio_handler.h"

#include "runtime/logging/logging.h"

namespace kiv::runtime {
namespace {
kiv::LogCategory kCpu("cpu");
}

MMIOHandler* MMIOHandler::global_handler() {
    static MMIOHandler handler;
    return &handler;
}

bool MMIOHandler::RegisterRange(uint32_t first, uint32_t last, ReadFunction read,
                                WriteFunction write) {
    if (first > last || !IsInRange(first) || !IsInRange(last)) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Range& range : ranges_) {
        if (first <= range.last && range.first <= last) return false;
    }
    ranges_.push_back({first, last, std::move(read), std::move(write)});
    return true;
}

const MMIOHandler::Range* MMIOHandler::FindRange(uint32_t address) const {
    for (const Range& range : ranges_) {
        if (address >= range.first && address <= range.last) return &range;
    }
    return nullptr;
}

bool MMIOHandler::CheckLoad(uint32_t address, uint32_t* value) {
    if (!IsInRange(address)) return false;
    ReadFunction read;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (const Range* range = FindRange(address); range != nullptr) read = range->read;
    }
    if (read) {
        *value = read(address);
    } else {
        *value = 0;
        ReportUnmapped(address, false);
    }
    return true;
}

bool MMIOHandler::CheckStore(uint32_t address, uint32_t value) {
    if (!IsInRange(address)) return false;
    WriteFunction write;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (const Range* range = FindRange(address); range != nullptr) write = range->write;
    }
    if (write) {
        write(address, value);
    } else {
        ReportUnmapped(address, true);
    }
    return true;
}

void MMIOHandler::ReportUnmapped(uint32_t address, bool is_store) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!reported_.insert(address).second) return;
    }
    KIV_LOG(kCpu, spdlog::level::warn, "Unmapped hardware register {} at {:08X}",
            is_store ? "store" : "load", address);
}

}  // namespace kiv::runtime
