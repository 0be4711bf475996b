// Ends the program once its first frame has been presented, for timing a
// start (the flag exit_after_first_frame). It is the topmost layer of the
// window's presenter: its Draw runs last in a paint, just before the swap,
// and the quit it asks for runs on a later turn of the UI loop, after the
// swap. Without a layered presenter there are no frames and it does nothing.
#pragma once

#include <functional>

#include "runtime/cvar/cvar.h"
#include "runtime/ui/imgui/ui_drawer.h"

KIV_DECLARE_bool(exit_after_first_frame);

namespace wobblecrest {

class FirstFrameExit final : public kiv::ui::UIDrawer {
public:
    // quit is called once, from the first paint; it must defer the quit itself.
    FirstFrameExit(kiv::ui::Presenter* presenter, std::function<void()> quit);
    ~FirstFrameExit() override;
    FirstFrameExit(const FirstFrameExit&) = delete;
    FirstFrameExit& operator=(const FirstFrameExit&) = delete;

    void Draw(kiv::ui::Window& window) override;

private:
    kiv::ui::LayeredPresenter* presenter_;
    std::function<void()> quit_;
    bool asked_ = false;
};

}  // namespace wobblecrest
