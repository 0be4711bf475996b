// Values of the console's network start-up and link query.
#pragma once

#include <cstdint>

namespace xapi {

inline constexpr int32_t kOnlineStartupSuccess = 0;

inline constexpr uint32_t kEthernetLinkActive = 0x01;
inline constexpr uint32_t kEthernetLinkSpeed100Mbps = 0x02;
inline constexpr uint32_t kEthernetLinkFullDuplex = 0x08;

}  // namespace xapi
