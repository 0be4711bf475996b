// Guest memory: the reserved 4 GiB address space and the big-endian loads
// and stores every game function uses. Guest address a lives at base + a,
// plus kHighAddressSkew from kHighAddressStart up.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include "runtime/guest/guest_constants.h"
#include "runtime/guest/ppc_context.h"

namespace kiv::guest {

// Owns the reservation. Pages are backed on first touch and read as zero.
class GuestMemory {
public:
    // Null when the host refuses the reservation.
    static std::unique_ptr<GuestMemory> Reserve();
    ~GuestMemory();
    GuestMemory(const GuestMemory&) = delete;
    GuestMemory& operator=(const GuestMemory&) = delete;

    uint8_t* base() const { return base_; }

private:
    explicit GuestMemory(uint8_t* base) : base_(base) {}
    uint8_t* base_;
};

inline uint64_t HostOffset(uint32_t address) {
    return address >= kHighAddressStart ? uint64_t{address} + kHighAddressSkew : address;
}

inline uint8_t* Translate(uint8_t* base, uint32_t address) { return base + HostOffset(address); }

inline uint8_t LoadU8(uint8_t* base, uint32_t address) { return *Translate(base, address); }
inline void StoreU8(uint8_t* base, uint32_t address, uint8_t value) {
    *Translate(base, address) = value;
}

inline uint16_t ByteSwap(uint16_t v) { return __builtin_bswap16(v); }
inline uint32_t ByteSwap(uint32_t v) { return __builtin_bswap32(v); }
inline uint64_t ByteSwap(uint64_t v) { return __builtin_bswap64(v); }

template <typename T>
inline T LoadSwapped(uint8_t* base, uint32_t address) {
    T raw;
    std::memcpy(&raw, Translate(base, address), sizeof(T));
    return ByteSwap(raw);
}

template <typename T>
inline void StoreSwapped(uint8_t* base, uint32_t address, T value) {
    T raw = ByteSwap(value);
    std::memcpy(Translate(base, address), &raw, sizeof(T));
}

inline uint16_t LoadU16(uint8_t* base, uint32_t a) { return LoadSwapped<uint16_t>(base, a); }
inline uint32_t LoadU32(uint8_t* base, uint32_t a) { return LoadSwapped<uint32_t>(base, a); }
inline uint64_t LoadU64(uint8_t* base, uint32_t a) { return LoadSwapped<uint64_t>(base, a); }
inline void StoreU16(uint8_t* base, uint32_t a, uint16_t v) { StoreSwapped(base, a, v); }
inline void StoreU32(uint8_t* base, uint32_t a, uint32_t v) { StoreSwapped(base, a, v); }
inline void StoreU64(uint8_t* base, uint32_t a, uint64_t v) { StoreSwapped(base, a, v); }

// Singles live in registers widened to double and are narrowed on store.
inline double LoadF32(uint8_t* base, uint32_t a) {
    return static_cast<double>(std::bit_cast<float>(LoadU32(base, a)));
}
inline void StoreF32(uint8_t* base, uint32_t a, double value) {
    StoreU32(base, a, std::bit_cast<uint32_t>(static_cast<float>(value)));
}
inline double LoadF64(uint8_t* base, uint32_t a) { return std::bit_cast<double>(LoadU64(base, a)); }
inline void StoreF64(uint8_t* base, uint32_t a, double value) {
    StoreU64(base, a, std::bit_cast<uint64_t>(value));
}

// 16-byte vector accesses: aligned down to 16, all bytes reversed.
inline PPCVRegister LoadVector(uint8_t* base, uint32_t address) {
    const uint8_t* p = Translate(base, address & kVectorAlignMask);
    PPCVRegister v;
    for (int i = 0; i < 16; ++i) v.u8[i] = p[15 - i];
    return v;
}
inline void StoreVector(uint8_t* base, uint32_t address, const PPCVRegister& v) {
    uint8_t* p = Translate(base, address & kVectorAlignMask);
    for (int i = 0; i < 16; ++i) p[i] = v.u8[15 - i];
}

}  // namespace kiv::guest
