#include "tests/support/gl/gl_window_fixture.h"

#include <cstdlib>

#include "runtime/gpu/gl_api.h"
#include "runtime/gpu/gpu_plugin.h"
#include "tests/support/gl/graphics_drivers.h"
#include "tests/support/gl/read_back.h"

namespace kiv::gpu::testing {

Pixel Screenshot::At(uint32_t x, uint32_t y) const {
    const uint8_t* p = &rgba[(size_t{y} * width + x) * 4];
    return Pixel{p[0], p[1], p[2], p[3]};
}

bool Near(Pixel a, Pixel b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

bool Screenshot::Contains(uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, Pixel color,
                          int tolerance) const {
    for (uint32_t y = y0; y < y1 && y < height; ++y) {
        for (uint32_t x = x0; x < x1 && x < width; ++x) {
            if (Near(At(x, y), color, tolerance)) {
                return true;
            }
        }
    }
    return false;
}

bool Screenshot::IsBlack(uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) const {
    for (uint32_t y = y0; y < y1 && y < height; ++y) {
        for (uint32_t x = x0; x < x1 && x < width; ++x) {
            const Pixel p = At(x, y);
            if (p.r != 0 || p.g != 0 || p.b != 0) {
                return false;
            }
        }
    }
    return true;
}

bool Screenshot::WritePng(const std::string& path) const {
    return test_support::WritePng(path, *this);
}

void GLWindowTest::SetUp() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        GTEST_SKIP() << "no display";
    }
    context_ = std::make_unique<ui::SDLWindowedAppContext>();
    if (!context_->Initialize()) {
        GTEST_SKIP() << "SDL video does not start: " << SDL_GetError();
    }
    graphics_ = kiv::system::LoadGpuPlugin("xenos", "any");
    ASSERT_NE(graphics_, nullptr);
    ASSERT_LT(graphics_->SetupPresentation(*context_), 0x40000000u);
    window_ = ui::Window::Create(*context_, "kiv test");
    ASSERT_NE(window_, nullptr);
    window_->Open();
    // Wait until the X server has mapped the window: reading back the front
    // buffer of an unmapped window gives nothing.
    for (int turn = 0; turn < 100 && !window_->IsShown(); ++turn) {
        context_->RunOneTurn(10);
    }
    presenter_ = static_cast<GLPresenter*>(graphics_->presenter());
    window_->SetPresenter(presenter_);
    if (window_->presenter() == nullptr) {
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    }
    PinGraphicsDrivers();
    presenter_->AddUIDrawer(&capture_, SIZE_MAX);
}

void GLWindowTest::TearDown() {
    if (presenter_ != nullptr) {
        presenter_->RemoveUIDrawer(&capture_);
    }
    if (window_) {
        window_->SetPresenter(nullptr);
    }
    window_.reset();
    graphics_.reset();
    context_.reset();
}

void GLWindowTest::Paint() { presenter_->Paint(*window_); }

// The top layer of every paint: reads the back buffer just before the swap,
// when it holds everything the presenter drew.
void CaptureLayer::Draw(ui::Window& window) {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window.sdl_window(), &w, &h);
    last_.width = static_cast<uint32_t>(w);
    last_.height = static_cast<uint32_t>(h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    last_.rgba = ReadPixelsTopDown(last_.width, last_.height);
}

Screenshot GLWindowTest::Capture(const std::string& name) {
    Screenshot shot = capture_.last();
    EXPECT_FALSE(shot.rgba.empty()) << "nothing painted yet";
    EXPECT_TRUE(shot.WritePng(name + ".png")) << name;
    return shot;
}

}  // namespace kiv::gpu::testing
