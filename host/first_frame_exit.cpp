#include "host/first_frame_exit.h"

#include "host/host_constants.h"

KIV_DEFINE_bool(exit_after_first_frame, false,
                "Quit once the first frame has been presented (for timing the start)",
                "Wobblecrest");

namespace wobblecrest {

FirstFrameExit::FirstFrameExit(kiv::ui::Presenter* presenter, std::function<void()> quit)
    : presenter_(dynamic_cast<kiv::ui::LayeredPresenter*>(presenter)), quit_(std::move(quit)) {
    if (presenter_ != nullptr) presenter_->AddUIDrawer(this, constants::kFirstFrameExitZOrder);
}

FirstFrameExit::~FirstFrameExit() {
    if (presenter_ != nullptr) presenter_->RemoveUIDrawer(this);
}

void FirstFrameExit::Draw(kiv::ui::Window& /*window*/) {
    if (asked_) return;
    asked_ = true;
    quit_();
}

}  // namespace wobblecrest
