// Fixed-width numbers in a stated byte order, for every hand-written reader of
// outside bytes (executable images, packages, archives, resource blobs, DDS
// files) and the tools that write them. The console's own files are
// big-endian; PC formats such as DDS are little-endian. The reads take bytes,
// never a host word, so they are the same on any host and need no alignment.
//
// Header-only and free of every other runtime header: the platform layer hands
// it to the game through platform/xapi/byte_order.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kiv::guest {

namespace byte_order_detail {

template <typename T, size_t Width>
constexpr T LoadBig(const uint8_t* p) {
    T value = 0;
    for (size_t i = 0; i < Width; ++i) value = static_cast<T>(value << 8 | p[i]);
    return value;
}

template <typename T, size_t Width>
constexpr T LoadLittle(const uint8_t* p) {
    T value = 0;
    for (size_t i = Width; i-- > 0;) value = static_cast<T>(value << 8 | p[i]);
    return value;
}

template <typename T, size_t Width>
constexpr void StoreBig(uint8_t* p, T value) {
    for (size_t i = 0; i < Width; ++i) p[i] = static_cast<uint8_t>(value >> (8 * (Width - 1 - i)));
}

template <typename T, size_t Width>
constexpr void StoreLittle(uint8_t* p, T value) {
    for (size_t i = 0; i < Width; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace byte_order_detail

// Reads of 2, 3 or 4 bytes at `p`; the caller has checked they are there.
constexpr uint16_t ReadBE16(const uint8_t* p) { return byte_order_detail::LoadBig<uint16_t, 2>(p); }
constexpr uint32_t ReadBE24(const uint8_t* p) { return byte_order_detail::LoadBig<uint32_t, 3>(p); }
constexpr uint32_t ReadBE32(const uint8_t* p) { return byte_order_detail::LoadBig<uint32_t, 4>(p); }
constexpr uint16_t ReadLE16(const uint8_t* p) {
    return byte_order_detail::LoadLittle<uint16_t, 2>(p);
}
constexpr uint32_t ReadLE24(const uint8_t* p) {
    return byte_order_detail::LoadLittle<uint32_t, 3>(p);
}
constexpr uint32_t ReadLE32(const uint8_t* p) {
    return byte_order_detail::LoadLittle<uint32_t, 4>(p);
}

constexpr void WriteBE16(uint8_t* p, uint16_t value) {
    byte_order_detail::StoreBig<uint16_t, 2>(p, value);
}
constexpr void WriteBE32(uint8_t* p, uint32_t value) {
    byte_order_detail::StoreBig<uint32_t, 4>(p, value);
}
constexpr void WriteLE32(uint8_t* p, uint32_t value) {
    byte_order_detail::StoreLittle<uint32_t, 4>(p, value);
}

// Bounds-checked reads over a span of file bytes. Has() is the only test
// callers need: it does its arithmetic in 64 bits, so an offset plus a size
// read from the file cannot wrap around.
class ByteView {
public:
    explicit constexpr ByteView(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    constexpr uint64_t size() const { return bytes_.size(); }
    constexpr bool Has(uint64_t offset, uint64_t length) const {
        return offset <= bytes_.size() && length <= bytes_.size() - offset;
    }

    // Callers test Has() first.
    constexpr uint8_t U8(uint64_t offset) const { return bytes_[offset]; }
    constexpr uint16_t BE16(uint64_t offset) const { return ReadBE16(&bytes_[offset]); }
    constexpr uint32_t BE32(uint64_t offset) const { return ReadBE32(&bytes_[offset]); }

private:
    std::span<const uint8_t> bytes_;
};

}  // namespace kiv::guest
