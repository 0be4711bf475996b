#include "platform/xapi/online/online_api.h"

#include "platform/xapi/online/online_constants.h"
#include "runtime/cvar/flag_macros.h"
#include "runtime/logging/logging.h"

KIV_DEFINE_bool(ethernet_link, true, "Whether the console's network cable counts as plugged in",
                "Console");

namespace xapi {
namespace {
kiv::LogCategory kXapiLog("xapi");
}  // namespace

int32_t XOnlineStartup() {
    KIV_LOG(kXapiLog, spdlog::level::debug, "XOnlineStartup: no online services, offline play");
    return kOnlineStartupSuccess;
}

uint32_t XNetGetEthernetLinkStatus() {
    return FLAGS_ethernet_link
               ? kEthernetLinkActive | kEthernetLinkSpeed100Mbps | kEthernetLinkFullDuplex
               : 0;
}

}  // namespace xapi
