// The "xenos" immediate drawer: RGBA textures in the presenter's GL context.
// A texture keeps its pixels and uploads them on first use in each GL
// context, so textures made before the window attached the presenter (or that
// survive a re-attach) still show. Textures may outlive the drawer.
#pragma once

#include <memory>

#include "runtime/gpu/gl_context_handle.h"
#include "runtime/ui/imgui/immediate_drawer.h"

namespace kiv::gpu {

class GLPresenter;

class GLImmediateDrawer final : public ui::ImmediateDrawer {
public:
    // Accepts only the "xenos" presenter (or null); another kind is treated as null.
    void SetPresenter(ui::Presenter* presenter) override;
    std::unique_ptr<ui::ImmediateTexture> CreateTexture(uint32_t width, uint32_t height,
                                                        ui::ImmediateTextureFilter filter,
                                                        bool repeat, const uint8_t* rgba) override;

private:
    // Shared with the textures, which read the presenter through it.
    std::shared_ptr<GLPresenter*> presenter_ = std::make_shared<GLPresenter*>(nullptr);
};

}  // namespace kiv::gpu
