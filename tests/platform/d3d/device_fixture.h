// A device drawing through a hidden SDL window's OpenGL 3.3 core context, for
// tests that look at pixels. The guest output hands the presented frame back
// to the test, which compares it with a checked-in picture from
// tests/platform/d3d/golden/ (rewritten when KIV_UPDATE_GOLDEN=1). Skips the
// test when there is no display or no OpenGL 3.3 core context.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/d3d/device.h"
#include "platform/d3d/render_state.h"
#include "runtime/gpu/guest_output.h"
#include "tests/support/rgba_image.h"

namespace d3d::testing {

inline constexpr uint32_t kSide = 64;

struct Picture : test_support::RgbaImage {
    std::array<uint8_t, 4> At(uint32_t x, uint32_t y) const;
};

// Position and colour; position, colour and one coordinate pair.
struct ColorVertex {
    float x, y, z;
    uint32_t color;
};
struct TexVertex {
    float x, y, z;
    uint32_t color;
    float u, v;
};
inline constexpr uint32_t kColorFvf = kFvfPosition | kFvfDiffuse;
inline constexpr uint32_t kTexFvf = kFvfPosition | kFvfDiffuse | (1u << kFvfTexCountShift);

class DeviceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Vertex constants 0..3 = identity: vertices are given in clip space.
    void SetIdentityTransform();
    void ClearTo(uint32_t argb);
    // Two triangles from (x0, y0) to (x1, y1) in clip space, texture rows from the top.
    void DrawQuad(float x0, float y0, float x1, float y1, uint32_t color = 0xFFFFFFFF);
    // Presents and returns the frame the guest output received.
    Picture PresentAndRead();
    // The back buffer as drawn so far, RGBA rows top first, kSide by kSide.
    std::vector<uint8_t> ReadBackBuffer();
    // Compares with golden/<name>.png at a small per-channel tolerance.
    void ExpectGolden(const Picture& picture, const std::string& name);

    D3DDevice* device_ = nullptr;
};

}  // namespace d3d::testing
