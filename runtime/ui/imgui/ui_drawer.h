// Layers a presenter paints over the guest's picture (ImGui overlays and the
// like). A presenter that supports layers derives from LayeredPresenter; a
// drawer registers itself with a z-order and is painted from the lowest
// z-order up, after the guest output and before the buffers swap.
#pragma once

#include <cstddef>

#include "runtime/ui/presenter.h"

namespace kiv::ui {

class Window;

class UIDrawer {
public:
    virtual ~UIDrawer() = default;
    // UI thread, inside Presenter::Paint, with the presenter's graphics context
    // current and the window's framebuffer bound.
    virtual void Draw(Window& window) = 0;
    // UI thread, with the graphics context still current: the context is about
    // to go away (detach) or the drawer is being removed from the presenter.
    // Everything the drawer created in that context must be released here.
    virtual void ReleaseGraphicsResources() {}
};

class LayeredPresenter : public Presenter {
public:
    // UI thread. A drawer already registered keeps one entry with the new z-order.
    virtual void AddUIDrawer(UIDrawer* drawer, size_t z_order) = 0;
    // UI thread. Calls drawer->ReleaseGraphicsResources() when a context exists.
    virtual void RemoveUIDrawer(UIDrawer* drawer) = 0;
};

}  // namespace kiv::ui
