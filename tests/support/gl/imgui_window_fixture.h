// The painting window of GLWindowTest with an ImGui drawer and an immediate
// drawer on its presenter, for tests that paint dialogs.
#pragma once

#include <memory>

#include "runtime/ui/imgui/imgui_drawer.h"
#include "runtime/ui/imgui/immediate_drawer.h"
#include "tests/support/gl/gl_window_fixture.h"

namespace kiv::gpu::testing {

class ImGuiWindowTest : public GLWindowTest {
protected:
    void SetUp() override;
    // Subclasses drop their dialogs first, then call this.
    void TearDown() override;

    // The fonts the ImGui drawer loads; ImGui's own by default.
    virtual ui::ImGuiDrawer::FontCallback Fonts() const { return {}; }

    std::unique_ptr<ui::ImGuiDrawer> drawer_;
    std::unique_ptr<ui::ImmediateDrawer> immediate_;
};

}  // namespace kiv::gpu::testing
