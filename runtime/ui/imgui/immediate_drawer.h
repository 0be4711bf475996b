// Textures made from RGBA pixels for drawing through ImGui (icons, pictures of
// the setup screen, achievement images). A graphics system supplies the
// concrete drawer; ImGui code draws a texture with
// ImGui::Image(texture->imgui_texture_id(), size).
#pragma once

#include <imgui.h>

#include <cstdint>
#include <memory>

namespace kiv::ui {

class Presenter;

enum class ImmediateTextureFilter { kNearest, kLinear };

class ImmediateTexture {
public:
    ImmediateTexture(uint32_t width, uint32_t height) : width_(width), height_(height) {}
    virtual ~ImmediateTexture() = default;
    uint32_t width() const { return width_; }
    uint32_t height() const { return height_; }
    // UI thread, while a frame is painted (for example inside ImGuiDialog::OnDraw).
    // A null id means the texture cannot be shown (no graphics context).
    virtual ImTextureID imgui_texture_id() = 0;

private:
    uint32_t width_;
    uint32_t height_;
};

class ImmediateDrawer {
public:
    virtual ~ImmediateDrawer() = default;
    // UI thread. The presenter whose graphics context holds the textures; null
    // before the drawer is torn down.
    virtual void SetPresenter(Presenter* presenter) = 0;
    // UI thread. rgba holds width * height * 4 bytes, rows top to bottom. Null
    // for an empty size. The texture may be made before the presenter is
    // attached to a window (it is uploaded on first use).
    virtual std::unique_ptr<ImmediateTexture> CreateTexture(uint32_t width, uint32_t height,
                                                            ImmediateTextureFilter filter,
                                                            bool repeat, const uint8_t* rgba) = 0;
};

}  // namespace kiv::ui
