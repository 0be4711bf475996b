// Reading pixels back from OpenGL for tests that look at what was drawn.
#pragma once

#include <cstdint>
#include <vector>

namespace kiv::gpu::testing {

// RGBA bytes of the bound read framebuffer's read buffer from (0, 0), rows top
// first as on screen (OpenGL hands them bottom first).
std::vector<uint8_t> ReadPixelsTopDown(uint32_t width, uint32_t height);

}  // namespace kiv::gpu::testing
