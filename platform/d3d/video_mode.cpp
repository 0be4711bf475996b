#include "platform/d3d/video_mode.h"

#include "platform/d3d/d3d_constants.h"

namespace d3d {

void XGetVideoMode(XVideoMode* mode) {
    if (!mode) return;
    *mode = XVideoMode{};
    mode->dwDisplayWidth = kDefaultBackBufferWidth;
    mode->dwDisplayHeight = kDefaultBackBufferHeight;
    mode->fIsWideScreen = 1;
    mode->fIsHiDef = 1;
    mode->RefreshRate = kVideoRefreshRate;
    mode->VideoStandard = kVideoStandardNtscM;
}

}  // namespace d3d
