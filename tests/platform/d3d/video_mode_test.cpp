#include "platform/d3d/video_mode.h"

#include <gtest/gtest.h>

#include "platform/d3d/d3d_constants.h"

namespace d3d {
namespace {

TEST(VideoModeTest, ReportsAHighDefinitionWideScreen) {
    XVideoMode mode;
    XGetVideoMode(&mode);
    EXPECT_TRUE(mode.fIsHiDef);
    EXPECT_TRUE(mode.fIsWideScreen);
    EXPECT_EQ(mode.dwDisplayWidth, kDefaultBackBufferWidth);
}

}  // namespace
}  // namespace d3d
