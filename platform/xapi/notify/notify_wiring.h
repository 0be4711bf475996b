// The runtime side of the notifications: the host (or a test) posts a
// notification, and every open listener whose areas cover it receives a copy.
// Any thread. The game never includes this header.
#pragma once

#include <cstdint>

namespace xapi {

// The number of listeners that received it.
uint32_t PostNotification(uint32_t id, uint32_t param);

}  // namespace xapi
