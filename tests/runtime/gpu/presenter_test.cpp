// The "xenos" presenter on a real window: the guest's frames crossing from
// another thread, letterboxing, vsync following its flag, and the
// immediate drawer's textures across a re-attach.
#include <gtest/gtest.h>

#include <thread>

#include "runtime/cvar/cvar.h"
#include "runtime/gpu/gl_api.h"
#include "runtime/gpu/guest_output.h"
#include "runtime/ui/imgui/ui_drawer.h"
#include "tests/support/gl/gl_window_fixture.h"

namespace kiv::gpu::testing {
namespace {

// Renders one solid frame on a thread of its own through the guest context,
// as the graphics library's present thread does.
void PresentSolidFrame(GuestOutput& output, uint32_t width, uint32_t height, float r, float g,
                       float b) {
    std::thread present([&] {
        ASSERT_TRUE(output.MakeGuestContextCurrent());
        const GLuint texture = output.AcquireFrameTexture(width, height);
        ASSERT_NE(texture, 0u);
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glViewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
        glClearColor(r, g, b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        output.SubmitFrame();
        output.ReleaseGuestContext();
    });
    present.join();
}

using PresenterTest = GLWindowTest;

TEST_F(PresenterTest, GuestFrameFromAnotherThreadIsLetterboxedOnBlack) {
    Paint();
    const Screenshot before = Capture("presenter_before_first_frame");
    EXPECT_TRUE(before.IsBlack(0, 0, before.width, before.height));

    GuestOutput* output = graphics_->guest_output();
    ASSERT_NE(output, nullptr);
    // A square frame in a wider window: bars left and right.
    PresentSolidFrame(*output, 64, 64, 1.0f, 0.0f, 0.0f);
    Paint();
    const Screenshot shot = Capture("presenter_guest_frame");
    ASSERT_GT(shot.width, shot.height);
    const uint32_t cx = shot.width / 2;
    const uint32_t cy = shot.height / 2;
    EXPECT_TRUE(Near(shot.At(cx, cy), Pixel{255, 0, 0, 255}, 2));
    EXPECT_TRUE(Near(shot.At(cx, 1), Pixel{255, 0, 0, 255}, 2)) << "frame fills the height";
    const uint32_t bar = (shot.width - shot.height) / 2;
    EXPECT_TRUE(shot.IsBlack(0, 0, bar - 1, shot.height));
    EXPECT_TRUE(shot.IsBlack(shot.width - bar + 1, 0, shot.width, shot.height));

    // Without a new frame the last one stays; a newer one replaces it.
    Paint();
    EXPECT_TRUE(Near(Capture("presenter_guest_frame_again").At(cx, cy), Pixel{255, 0, 0, 255}, 2));
    PresentSolidFrame(*output, 64, 64, 0.0f, 0.0f, 1.0f);
    PresentSolidFrame(*output, 32, 32, 0.0f, 1.0f, 0.0f);  // the blue one is never shown
    Paint();
    EXPECT_TRUE(Near(Capture("presenter_latest_frame").At(cx, cy), Pixel{0, 255, 0, 255}, 2));
    EXPECT_EQ(output->frames_submitted(), 3u);
}

TEST_F(PresenterTest, GuestContextIsGoneAfterDetach) {
    window_->SetPresenter(nullptr);
    GuestOutput* output = graphics_->guest_output();
    bool made_current = true;
    std::thread([&] { made_current = output->MakeGuestContextCurrent(); }).join();
    EXPECT_FALSE(made_current);
    EXPECT_EQ(output->AcquireFrameTexture(16, 16), 0u);
}

// A layer that, while drawing, removes and deletes the layer above it (an
// overlay closing another).
class ClosingDrawer : public ui::UIDrawer {
public:
    ClosingDrawer(GLPresenter& presenter, std::unique_ptr<ui::UIDrawer> above)
        : presenter_(presenter), above_(std::move(above)) {}
    void Draw(ui::Window&) override {
        if (!above_) return;
        presenter_.RemoveUIDrawer(above_.get());
        above_.reset();
    }

private:
    GLPresenter& presenter_;
    std::unique_ptr<ui::UIDrawer> above_;
};

class CountingDrawer : public ui::UIDrawer {
public:
    explicit CountingDrawer(int& draws) : draws_(draws) {}
    void Draw(ui::Window&) override { ++draws_; }

private:
    int& draws_;
};

TEST_F(PresenterTest, LayerRemovedDuringPaintIsNotDrawn) {
    int draws = 0;
    auto above = std::make_unique<CountingDrawer>(draws);
    CountingDrawer* above_raw = above.get();
    ClosingDrawer below(*presenter_, std::move(above));
    presenter_->AddUIDrawer(&below, 0);
    presenter_->AddUIDrawer(above_raw, 1);
    Paint();
    EXPECT_EQ(draws, 0);
    presenter_->RemoveUIDrawer(&below);
}

TEST_F(PresenterTest, VsyncFollowsItsFlagOnTheUIThread) {
    ASSERT_TRUE(kiv::cvar::SetFlagByName("vsync", "false"));
    EXPECT_TRUE(presenter_->vsync()) << "applied only by the posted task";
    context_->ExecutePendingFunctionsFromUIThread(false);
    EXPECT_FALSE(presenter_->vsync());
    ASSERT_TRUE(presenter_->context_handle()->MakeCurrent());
    EXPECT_EQ(SDL_GL_GetSwapInterval(), 0);
    ASSERT_TRUE(kiv::cvar::SetFlagByName("vsync", "true"));
    context_->ExecutePendingFunctionsFromUIThread(false);
    EXPECT_TRUE(presenter_->vsync());
}

}  // namespace
}  // namespace kiv::gpu::testing
