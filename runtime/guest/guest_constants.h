// Values fixed by the guest machine and by the conventions the game's
// functions were written against; one place for every number of this folder.
#pragma once

#include <cstdint>

namespace kiv::guest {

// Guest memory: a 4 GiB space, with addresses from kHighAddressStart up moved
// by kHighAddressSkew, so the reservation covers the skew as well.
inline constexpr uint64_t kAddressSpaceSize = 0x1'0000'0000ull;
inline constexpr uint32_t kHighAddressStart = 0xE0000000u;
inline constexpr uint32_t kHighAddressSkew = 0x1000u;
inline constexpr uint64_t kReservationSize = kAddressSpaceSize + kHighAddressSkew;

// Vector loads and stores ignore the low four address bits.
inline constexpr uint32_t kVectorAlignMask = ~0xFu;

// The indirect-call table: one 8-byte host pointer per 4-byte instruction.
// Its range test accepts offsets up to the code size plus one 64 KiB page.
inline constexpr uint32_t kIndirectEntryShift = 1;  // byte offset = code offset * 2
inline constexpr uint32_t kIndirectRangeSlack = 0x10000u;
inline constexpr uint32_t kInstructionAlignMask = ~0x3u;

// Machine state: only these bits are ever written; 0x8000 = interrupts on.
inline constexpr uint32_t kMsrWritableBits = 0x8020u;
inline constexpr uint32_t kMsrInterruptsEnabled = 0x8000u;

// Host control-register bits: flush-to-zero (0x8000) and denormals-are-zero (0x40).
inline constexpr uint32_t kMxcsrDenormalBits = 0x8040u;

// The time base ticks at the console's 50 MHz.
inline constexpr uint64_t kTimeBaseFrequency = 50'000'000ull;

// The window of hardware registers (GPU, audio) that accesses must test.
inline constexpr uint32_t kMmioRangeStart = 0x7F000000u;
inline constexpr uint32_t kMmioRangeEnd = 0x7FFFFFFFu;

}  // namespace kiv::guest
