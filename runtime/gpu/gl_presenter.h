// The "xenos" presenter: an OpenGL 3.3 core context on the window, created when
// the window attaches it. Each paint clears to black, draws the latest guest
// frame (aspect kept, letterboxed), then every registered UI drawer from the
// lowest z-order up, then swaps. UI thread only, apart from guest_output().
#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/gpu/gl_api.h"
#include "runtime/gpu/gl_context_handle.h"
#include "runtime/gpu/guest_output.h"
#include "runtime/ui/imgui/ui_drawer.h"

namespace kiv::gpu {

class GLPresenter final : public ui::LayeredPresenter {
public:
    GLPresenter(bool vsync, std::function<void()> on_guest_frame_submitted);
    ~GLPresenter() override;

    bool AttachToWindow(ui::Window& window) override;
    void DetachFromWindow() override;
    void Paint(ui::Window& window) override;

    void AddUIDrawer(ui::UIDrawer* drawer, size_t z_order) override;
    void RemoveUIDrawer(ui::UIDrawer* drawer) override;

    // Takes effect at once when attached, else at the next attach.
    void SetVsync(bool enabled);
    bool vsync() const { return vsync_; }

    GuestOutput& guest_output() { return guest_output_; }
    const std::shared_ptr<GLContextHandle>& context_handle() const { return context_; }
    uint64_t frames_presented() const { return frames_presented_; }

private:
    struct DrawerEntry {
        ui::UIDrawer* drawer;
        size_t z_order;
    };
    bool CreateBlitProgram();
    void DrawGuestFrame(int drawable_width, int drawable_height);
    void DestroyContext();

    bool vsync_;
    GuestOutput guest_output_;
    std::shared_ptr<GLContextHandle> context_ = std::make_shared<GLContextHandle>();
    SDL_GLContext guest_context_ = nullptr;
    GLuint blit_program_ = 0;
    GLint blit_rect_location_ = -1;
    GLuint blit_vertex_array_ = 0;
    std::vector<DrawerEntry> drawers_;  // sorted by z-order, stable
    uint64_t frames_presented_ = 0;
};

}  // namespace kiv::gpu
