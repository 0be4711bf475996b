// Page sizes of the physical-memory stand-in.
#pragma once

#include <cstdint>

namespace xapi {

inline constexpr uint32_t kXPhysPageSize = 4096;
inline constexpr uint32_t kXPhysLargePageSize = 65536;

}  // namespace xapi
