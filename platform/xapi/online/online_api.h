// The console's network start-up and link query. There are no online
// services here: start-up succeeds (so the game runs its offline road), and
// the link state comes from the `ethernet_link` flag.
#pragma once

#include <cstdint>

namespace xapi {

// Always 0 (success).
int32_t XOnlineStartup();

// kEthernetLinkActive and its speed bits while the `ethernet_link` flag is
// set (the default), else 0 (no cable).
uint32_t XNetGetEthernetLinkStatus();

}  // namespace xapi
