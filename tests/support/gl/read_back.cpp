#include "tests/support/gl/read_back.h"

#include <algorithm>
#include <cstddef>

#include "runtime/gpu/gl_api.h"

namespace kiv::gpu::testing {

std::vector<uint8_t> ReadPixelsTopDown(uint32_t width, uint32_t height) {
    std::vector<uint8_t> bottom_up(size_t{width} * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_RGBA,
                 GL_UNSIGNED_BYTE, bottom_up.data());
    std::vector<uint8_t> top_down(bottom_up.size());
    const size_t row = size_t{width} * 4;
    for (uint32_t y = 0; y < height; ++y) {
        std::copy_n(&bottom_up[(height - 1 - y) * row], row, &top_down[y * row]);
    }
    return top_down;
}

}  // namespace kiv::gpu::testing
