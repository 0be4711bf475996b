// The display mode the game asks for when it sizes its back buffer.
#pragma once

#include <cstdint>

namespace d3d {

struct XVideoMode {
    uint32_t dwDisplayWidth = 0;
    uint32_t dwDisplayHeight = 0;
    int32_t fIsInterlaced = 0;
    int32_t fIsWideScreen = 0;
    int32_t fIsHiDef = 0;
    float RefreshRate = 0.0f;
    uint32_t VideoStandard = 0;
};

// Always a progressive high-definition wide-screen mode of
// kDefaultBackBufferWidth x kDefaultBackBufferHeight: the picture is scaled
// to the window by the presenter.
void XGetVideoMode(XVideoMode* mode);

}  // namespace d3d
