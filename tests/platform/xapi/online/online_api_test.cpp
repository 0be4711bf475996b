#include "platform/xapi/online/online_api.h"

#include <gtest/gtest.h>

#include "platform/xapi/online/online_constants.h"
#include "runtime/cvar/cvar.h"

namespace xapi {
namespace {

TEST(OnlineApiTest, StartupSucceeds) { EXPECT_EQ(XOnlineStartup(), 0); }

TEST(OnlineApiTest, LinkFollowsTheFlag) {
    EXPECT_NE(XNetGetEthernetLinkStatus() & kEthernetLinkActive, 0u) << "plugged in by default";
    ASSERT_TRUE(kiv::cvar::SetFlagByName("ethernet_link", "false"));
    EXPECT_EQ(XNetGetEthernetLinkStatus(), 0u);
    ASSERT_TRUE(kiv::cvar::SetFlagByName("ethernet_link", "true"));
    EXPECT_NE(XNetGetEthernetLinkStatus() & kEthernetLinkActive, 0u);
}

}  // namespace
}  // namespace xapi
