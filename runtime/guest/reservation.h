// Load-and-reserve and store-conditional: the reservation is the loaded
// value itself (unswapped), and the conditional store is a host
// compare-exchange against it, so a store by any other thread in between
// makes it fail.
#pragma once

#include <atomic>
#include <cstdint>

#include "runtime/guest/guest_memory.h"
#include "runtime/guest/ppc_context.h"

namespace kiv::guest {

template <typename T>
inline T LoadAndReserve(PPCContext& ctx, uint8_t* base, uint32_t address) {
    std::atomic_ref<T> word(*reinterpret_cast<T*>(Translate(base, address)));
    const T raw = word.load();
    ctx.reserved_value = raw;
    return ByteSwap(raw);
}

// cr0: lt and gt cleared, eq = success, so kept. On failure the reservation
// takes the value found.
template <typename T>
inline void StoreConditional(PPCContext& ctx, uint8_t* base, uint32_t address, T value) {
    std::atomic_ref<T> word(*reinterpret_cast<T*>(Translate(base, address)));
    T expected = static_cast<T>(ctx.reserved_value);
    const bool stored = word.compare_exchange_strong(expected, ByteSwap(value));
    ctx.cr0.lt = 0;
    ctx.cr0.gt = 0;
    ctx.cr0.eq = stored ? 1 : 0;
    if (!stored) ctx.reserved_value = expected;
}

inline uint32_t LoadAndReserve32(PPCContext& ctx, uint8_t* base, uint32_t address) {
    return LoadAndReserve<uint32_t>(ctx, base, address);
}
inline uint64_t LoadAndReserve64(PPCContext& ctx, uint8_t* base, uint32_t address) {
    return LoadAndReserve<uint64_t>(ctx, base, address);
}
inline void StoreConditional32(PPCContext& ctx, uint8_t* base, uint32_t address, uint32_t value) {
    StoreConditional<uint32_t>(ctx, base, address, value);
}
inline void StoreConditional64(PPCContext& ctx, uint8_t* base, uint32_t address, uint64_t value) {
    StoreConditional<uint64_t>(ctx, base, address, value);
}

}  // namespace kiv::guest
