#include "device_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "platform/d3d/device_wiring.h"
#include "platform/d3d/gl_renderer.h"
#include "runtime/gpu/gl_api.h"
#include "runtime/gpu/graphics_system.h"
#include "runtime/ui/imgui/immediate_drawer.h"
#include "tests/support/gl/graphics_drivers.h"
#include "tests/support/gl/read_back.h"

namespace d3d::testing {

namespace {

constexpr int kTolerance = 4;

// The part of a graphics system the device uses: its guest output.
class OutputOnlySystem final : public kiv::gpu::GraphicsSystem {
public:
    explicit OutputOnlySystem(kiv::gpu::GuestOutput* output) : output_(output) {}
    std::string_view name() const override { return "test"; }
    uint32_t SetupPresentation(kiv::ui::WindowedAppContext&) override { return 0; }
    kiv::ui::Presenter* presenter() override { return nullptr; }
    std::unique_ptr<kiv::ui::ImmediateDrawer> CreateImmediateDrawer() override { return {}; }
    bool InitializeShaderStorage(const std::filesystem::path&, uint32_t, bool) override {
        return false;
    }
    const std::filesystem::path& shader_storage_path() const override { return path_; }
    kiv::gpu::GuestOutput* guest_output() override { return output_; }

private:
    kiv::gpu::GuestOutput* output_;
    std::filesystem::path path_;
};

struct Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<kiv::gpu::GuestOutput> output;
    std::unique_ptr<OutputOnlySystem> system;
    std::string skip_reason;
};
Window* g_window = nullptr;

using kiv::gpu::testing::PinGraphicsDrivers;
using test_support::ReadPng;
using test_support::WritePng;

}  // namespace

std::array<uint8_t, 4> Picture::At(uint32_t x, uint32_t y) const {
    const uint8_t* p = &rgba[(size_t{y} * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void DeviceTest::SetUpTestSuite() {
    g_window = new Window;
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        g_window->skip_reason = "no display";
        return;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        g_window->skip_reason = std::string("SDL video does not start: ") + SDL_GetError();
        return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    g_window->window =
        SDL_CreateWindow("d3d test", 0, 0, kSide, kSide, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (g_window->window) g_window->context = SDL_GL_CreateContext(g_window->window);
    if (!g_window->context) {
        g_window->skip_reason = "no OpenGL 3.3 core context";
        return;
    }
    PinGraphicsDrivers();
    g_window->output = std::make_unique<kiv::gpu::GuestOutput>();
    g_window->output->SetGuestContext(g_window->window, g_window->context);
    g_window->system = std::make_unique<OutputOnlySystem>(g_window->output.get());
}

void DeviceTest::TearDownTestSuite() {
    SetGraphicsSystem(nullptr);
    if (g_window->context) {
        SDL_GL_MakeCurrent(g_window->window, g_window->context);
        g_window->output->SetGuestContext(nullptr, nullptr);
        SDL_GL_MakeCurrent(g_window->window, nullptr);
        SDL_GL_DeleteContext(g_window->context);
    }
    if (g_window->window) SDL_DestroyWindow(g_window->window);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
    delete g_window;
    g_window = nullptr;
}

void DeviceTest::SetUp() {
    if (!g_window->skip_reason.empty()) GTEST_SKIP() << g_window->skip_reason;
    SetGraphicsSystem(g_window->system.get());
    D3DPresentParameters parameters;
    parameters.BackBufferWidth = kSide;
    parameters.BackBufferHeight = kSide;
    parameters.BackBufferFormat = kFormatA8R8G8B8;
    parameters.EnableAutoDepthStencil = 1;
    parameters.AutoDepthStencilFormat = kFormatD24S8;
    ASSERT_EQ(Direct3D_CreateDevice(0, 1, nullptr, 0, &parameters, &device_), kOk);
    ASSERT_NE(device_->renderer, nullptr) << "the device did not take the guest context";
    SetIdentityTransform();
}

void DeviceTest::TearDown() {
    if (device_) D3DDevice_Release(device_);
    device_ = nullptr;
}

void DeviceTest::SetIdentityTransform() {
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    D3DDevice_SetShaderConstantsF(device_, 0, identity, 4, uint64_t{1} << 63);
}

void DeviceTest::ClearTo(uint32_t argb) {
    D3DDevice_Clear(device_, 0, nullptr, kClearTargets | kClearDepth | kClearStencil, argb, 1.0f, 0,
                    false);
}

void DeviceTest::DrawQuad(float x0, float y0, float x1, float y1, uint32_t color) {
    const TexVertex v[6] = {
        {x0, y0, 0.5f, color, 0, 0}, {x1, y0, 0.5f, color, 1, 0}, {x0, y1, 0.5f, color, 0, 1},
        {x1, y0, 0.5f, color, 1, 0}, {x1, y1, 0.5f, color, 1, 1}, {x0, y1, 0.5f, color, 0, 1},
    };
    D3DDevice_SetFVF(device_, kTexFvf);
    D3DDevice_DrawVerticesUP(device_, kPrimitiveTriangleList, 6, v, sizeof(TexVertex));
}

Picture DeviceTest::PresentAndRead() {
    D3DDevice_Present(device_);
    const kiv::gpu::GuestOutput::Frame frame = g_window->output->TakeFrameForPaint();
    Picture picture;
    if (frame.texture == 0) {
        ADD_FAILURE() << "no frame reached the guest output";
        return picture;
    }
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frame.texture,
                           0);
    picture.rgba = kiv::gpu::testing::ReadPixelsTopDown(frame.width, frame.height);
    glDeleteFramebuffers(1, &framebuffer);
    picture.width = frame.width;
    picture.height = frame.height;
    return picture;
}

std::vector<uint8_t> DeviceTest::ReadBackBuffer() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, device_->renderer->back_buffer_framebuffer());
    return kiv::gpu::testing::ReadPixelsTopDown(kSide, kSide);
}

void DeviceTest::ExpectGolden(const Picture& picture, const std::string& name) {
    const std::string golden = std::string(KIV_D3D_GOLDEN_DIR) + "/" + name + ".png";
    WritePng(name + ".actual.png", picture);
    const char* update = std::getenv("KIV_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        ASSERT_TRUE(WritePng(golden, picture)) << golden;
        return;
    }
    Picture expected;
    ASSERT_TRUE(ReadPng(golden, expected))
        << golden << " is missing; run with KIV_UPDATE_GOLDEN=1 to write it";
    ASSERT_EQ(expected.width, picture.width);
    ASSERT_EQ(expected.height, picture.height);
    int worst = 0;
    size_t worst_at = 0;
    for (size_t i = 0; i < picture.rgba.size(); ++i) {
        const int d = std::abs(int{expected.rgba[i]} - int{picture.rgba[i]});
        if (d > worst) {
            worst = d;
            worst_at = i / 4;
        }
    }
    EXPECT_LE(worst, kTolerance) << name << ": largest difference at pixel ("
                                 << worst_at % picture.width << ", " << worst_at / picture.width
                                 << "); see " << name << ".actual.png";
}

}  // namespace d3d::testing
