// Frame statistics shown by the frame counter overlay and the debug overlay.
// A plain value: the frame counter fills it, readers take copies.
#pragma once

#include <cstdint>

namespace kiv::ui {

struct FrameStats {
    double frame_time_ms = 0;
    double frames_per_second = 0;
    uint64_t frame_count = 0;
};

}  // namespace kiv::ui
