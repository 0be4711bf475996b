// Bounds-checked big-endian reads over a span of file bytes. Has() is the
// only test callers need: it does its arithmetic in 64 bits, so an offset
// plus a size read from the file cannot wrap around.
#pragma once

#include <cstdint>
#include <span>

namespace kiv::xex {

class ByteView {
public:
    explicit ByteView(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    uint64_t size() const { return bytes_.size(); }
    bool Has(uint64_t offset, uint64_t length) const {
        return offset <= bytes_.size() && length <= bytes_.size() - offset;
    }

    // Callers test Has() first.
    uint8_t U8(uint64_t offset) const { return bytes_[offset]; }
    uint16_t U16(uint64_t offset) const {
        return static_cast<uint16_t>(bytes_[offset] << 8 | bytes_[offset + 1]);
    }
    uint32_t U32(uint64_t offset) const {
        return uint32_t{bytes_[offset]} << 24 | uint32_t{bytes_[offset + 1]} << 16 |
               uint32_t{bytes_[offset + 2]} << 8 | uint32_t{bytes_[offset + 3]};
    }

private:
    std::span<const uint8_t> bytes_;
};

}  // namespace kiv::xex
