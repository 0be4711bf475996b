// Status codes, sizes and guest-memory regions of the kernel objects.
#pragma once

#include <cstdint>

namespace kiv::kernel {

// Wait results in the console's convention; a wait on several objects
// returns kStatusWait0 + index of the object that ended it.
inline constexpr uint32_t kStatusSuccess = 0x00000000;
inline constexpr uint32_t kStatusWait0 = 0x00000000;
inline constexpr uint32_t kStatusTimeout = 0x00000102;
inline constexpr uint32_t kStatusInvalidParameter = 0xC000000D;
inline constexpr uint32_t kStatusMutantNotOwned = 0xC0000046;
inline constexpr uint32_t kStatusSemaphoreLimitExceeded = 0xC0000047;

// Most objects one wait covers.
inline constexpr uint32_t kMaximumWaitObjects = 64;

// Time-outs and system time count 100-ns units; system time starts 1601-01-01.
inline constexpr int64_t kTimeUnitsPerSecond = 10'000'000;
inline constexpr int64_t kNanosecondsPerTimeUnit = 100;
inline constexpr int64_t kSystemTimeToUnixEpoch = 116'444'736'000'000'000;

// Thread-local storage slots per process.
inline constexpr uint32_t kTlsSlotCount = 64;

// Handles: multiples of 4 from here on; 0 and all bits set are never handed out.
inline constexpr uint32_t kFirstHandle = 0xF8000004;
inline constexpr uint32_t kHandleStep = 4;
// Objects each thread keeps from its last lock-path lookups (by handle).
inline constexpr uint32_t kLookupCacheEntries = 8;

// Guest stacks are cut from one region of guest memory, below the hardware
// register window, in multiples of a page; the top keeps room for the
// caller's frame area that a start routine may write.
inline constexpr uint32_t kGuestStackRegionStart = 0x70000000;
inline constexpr uint32_t kGuestStackRegionSize = 0x0F000000;
inline constexpr uint32_t kGuestStackGranularity = 0x1000;
inline constexpr uint32_t kDefaultGuestStackSize = 0x10000;
inline constexpr uint32_t kGuestStackTopReserve = 0x100;

}  // namespace kiv::kernel
