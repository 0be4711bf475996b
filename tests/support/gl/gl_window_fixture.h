// A window with the "xenos" presenter attached, for tests that paint. Skips
// the test when there is no display or no OpenGL 3.3 core context. Helpers
// read back what the last paint put on screen and keep it as a PNG in the
// test's working folder for a person to look at. The picture is taken by a
// layer above every other one, just before the buffers swap.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/gpu/gl_presenter.h"
#include "runtime/gpu/graphics_system.h"
#include "runtime/ui/sdl_app_context.h"
#include "runtime/ui/window.h"
#include "tests/support/rgba_image.h"

namespace kiv::gpu::testing {

struct Pixel {
    uint8_t r, g, b, a;
};

// RGBA rows top to bottom, as on screen.
struct Screenshot : test_support::RgbaImage {
    Pixel At(uint32_t x, uint32_t y) const;
    // Whether any pixel inside the rectangle is within `tolerance` of the colour.
    bool Contains(uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, Pixel color,
                  int tolerance) const;
    // Whether every pixel inside the rectangle is black.
    bool IsBlack(uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) const;
    bool WritePng(const std::string& path) const;
};

bool Near(Pixel a, Pixel b, int tolerance);

class CaptureLayer final : public ui::UIDrawer {
public:
    void Draw(ui::Window& window) override;
    const Screenshot& last() const { return last_; }

private:
    Screenshot last_;
};

class GLWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One paint of the window (what the message loop does each turn).
    void Paint();
    // What the last paint showed; also written to <name>.png.
    Screenshot Capture(const std::string& name);

    std::unique_ptr<ui::SDLWindowedAppContext> context_;
    std::unique_ptr<GraphicsSystem> graphics_;
    std::unique_ptr<ui::Window> window_;
    GLPresenter* presenter_ = nullptr;
    CaptureLayer capture_;
};

}  // namespace kiv::gpu::testing
