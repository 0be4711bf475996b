#include "gl_window_fixture.h"

#include <dlfcn.h>
#include <link.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>

#include "runtime/gpu/gl_api.h"
#include "runtime/gpu/gpu_plugin.h"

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
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

namespace {

// Mesa's drivers are unloaded when SDL closes the display; allocations they
// keep for the process would then be reported as leaks from unknown modules,
// which no suppression can name. Pinning the loaded drivers keeps them
// symbolised, so tests/support/lsan.supp matches them.
void PinGraphicsDrivers() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string name = info->dlpi_name != nullptr ? info->dlpi_name : "";
            if (name.find("_dri.so") != std::string::npos ||
                name.find("libgallium") != std::string::npos ||
                name.find("libLLVM") != std::string::npos) {
                dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

}  // namespace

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
    std::vector<uint8_t> bottom_up(size_t{last_.width} * last_.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
    last_.rgba.resize(bottom_up.size());
    const size_t row = size_t{last_.width} * 4;
    for (uint32_t y = 0; y < last_.height; ++y) {
        std::copy_n(&bottom_up[(last_.height - 1 - y) * row], row, &last_.rgba[y * row]);
    }
}

Screenshot GLWindowTest::Capture(const std::string& name) {
    Screenshot shot = capture_.last();
    EXPECT_FALSE(shot.rgba.empty()) << "nothing painted yet";
    EXPECT_TRUE(shot.WritePng(name + ".png")) << name;
    return shot;
}

}  // namespace kiv::gpu::testing
