// Trap codes (the trap instruction's immediate operand) the handler knows.
#pragma once

#include <cstdint>

namespace wobblecrest {

inline constexpr uint16_t kTrapCompilerCheck = 0;  // e.g. a zero divisor
inline constexpr uint16_t kTrapDebugBreak = 22;
inline constexpr uint16_t kTrapDebugPrint = 20;  // text at r3, length in r4
inline constexpr uint16_t kTrapServicePrint = 26;
inline constexpr uint16_t kTrapSilent = 25;

}  // namespace wobblecrest
