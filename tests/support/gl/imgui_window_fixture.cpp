#include "tests/support/gl/imgui_window_fixture.h"

namespace kiv::gpu::testing {

void ImGuiWindowTest::SetUp() {
    GLWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    drawer_ = std::make_unique<ui::ImGuiDrawer>(window_.get(), 64, Fonts());
    immediate_ = graphics_->CreateImmediateDrawer();
    immediate_->SetPresenter(presenter_);
    drawer_->SetPresenter(presenter_);
    drawer_->SetImmediateDrawer(immediate_.get());
}

void ImGuiWindowTest::TearDown() {
    if (drawer_) {
        drawer_->SetPresenter(nullptr);
        drawer_.reset();
    }
    if (immediate_) {
        immediate_->SetPresenter(nullptr);
        immediate_.reset();
    }
    GLWindowTest::TearDown();
}

}  // namespace kiv::gpu::testing
