#include "runtime/gpu/gl_immediate_drawer.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/gpu/gl_api.h"
#include "runtime/gpu/gl_presenter.h"

namespace kiv::gpu {
namespace {

class GLImmediateTexture final : public ui::ImmediateTexture {
public:
    GLImmediateTexture(uint32_t width, uint32_t height, ui::ImmediateTextureFilter filter,
                       bool repeat, const uint8_t* rgba, std::shared_ptr<GLPresenter*> presenter)
        : ui::ImmediateTexture(width, height),
          filter_(filter),
          repeat_(repeat),
          pixels_(rgba, rgba + size_t{width} * height * 4),
          presenter_(std::move(presenter)) {}

    ~GLImmediateTexture() override {
        if (texture_ != 0 && handle_ && handle_->MakeCurrent()) {
            glDeleteTextures(1, &texture_);
        }
    }

    ImTextureID imgui_texture_id() override {
        if (*presenter_ == nullptr) {
            return nullptr;
        }
        const std::shared_ptr<GLContextHandle>& current = (*presenter_)->context_handle();
        if (current->context == nullptr) {
            return nullptr;
        }
        if (current != handle_) {
            Upload(current);
        }
        return reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(texture_));
    }

private:
    void Upload(const std::shared_ptr<GLContextHandle>& handle) {
        handle_ = handle;
        GLint previous = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        const GLint filter =
            filter_ == ui::ImmediateTextureFilter::kLinear ? GL_LINEAR : GL_NEAREST;
        const GLint wrap = repeat_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(width()),
                     static_cast<GLsizei>(height()), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    }

    ui::ImmediateTextureFilter filter_;
    bool repeat_;
    std::vector<uint8_t> pixels_;
    std::shared_ptr<GLPresenter*> presenter_;
    std::shared_ptr<GLContextHandle> handle_;  // the context texture_ lives in
    GLuint texture_ = 0;
};

}  // namespace

void GLImmediateDrawer::SetPresenter(ui::Presenter* presenter) {
    *presenter_ = dynamic_cast<GLPresenter*>(presenter);
}

std::unique_ptr<ui::ImmediateTexture> GLImmediateDrawer::CreateTexture(
    uint32_t width, uint32_t height, ui::ImmediateTextureFilter filter, bool repeat,
    const uint8_t* rgba) {
    if (width == 0 || height == 0 || rgba == nullptr) {
        return nullptr;
    }
    return std::make_unique<GLImmediateTexture>(width, height, filter, repeat, rgba, presenter_);
}

}  // namespace kiv::gpu
