#include "game/engine/files/data_range.h"

#include <cstring>

namespace game {

bool DataRange::Init(const void* buffer, uint32_t size) {
    if (buffer == nullptr || size == 0) {
        Clear();
        return false;
    }
    begin_ = cursor_ = static_cast<const uint8_t*>(buffer);
    end_ = begin_ + size;
    valid_ = true;
    return true;
}

void DataRange::Clear() {
    valid_ = false;
    begin_ = end_ = cursor_ = nullptr;
}

bool DataRange::Read(void* destination, uint32_t count, uint32_t* copied) {
    uint32_t n = count < Remaining() ? count : Remaining();
    if (n != 0) std::memcpy(destination, cursor_, n);
    cursor_ += n;
    if (copied != nullptr) *copied = n;
    return n == count;
}

bool DataRange::Seek(uint32_t origin, int32_t offset) {
    // Offsets from the base, computed without forming an out-of-range pointer.
    const int64_t size = end_ - begin_;
    int64_t target;
    switch (origin) {
        case kBegin:
            target = offset;
            break;
        case kCursor:
            target = (cursor_ - begin_) + static_cast<int64_t>(offset);
            break;
        case kEnd:
            target = size - static_cast<int64_t>(offset);
            break;
        default:
            return false;
    }
    if (target < 0 || target > size) return false;
    cursor_ = begin_ + target;
    return true;
}

bool DataRange::Align32() {
    const int64_t at = cursor_ - begin_;
    const int64_t aligned = (at + 31) / 32 * 32;
    if (aligned > end_ - begin_) return false;
    cursor_ = begin_ + aligned;
    return true;
}

}  // namespace game
