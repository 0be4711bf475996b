#include "platform/d3d/gl_renderer.h"

#include <algorithm>

#include "runtime/gpu/guest_output.h"
#include "runtime/logging/logging.h"

namespace d3d {

namespace {
kiv::LogCategory kD3DLog("d3d");
}  // namespace

std::unique_ptr<GLRenderer> GLRenderer::Create(kiv::gpu::GuestOutput* output, uint32_t width,
                                               uint32_t height) {
    if (!output || !output->MakeGuestContextCurrent()) return nullptr;
    std::unique_ptr<GLRenderer> renderer(new GLRenderer(output, width, height));
    if (!renderer->Init()) {
        KIV_LOG(kD3DLog, spdlog::level::err, "The device's {}x{} back buffer cannot be made", width,
                height);
        return nullptr;
    }
    return renderer;
}

GLRenderer::GLRenderer(kiv::gpu::GuestOutput* output, uint32_t width, uint32_t height)
    : output_(output), width_(width), height_(height) {}

bool GLRenderer::Init() {
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(width_),
                 static_cast<GLsizei>(height_), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glGenRenderbuffers(1, &depth_stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, static_cast<GLsizei>(width_),
                          static_cast<GLsizei>(height_));
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depth_stencil_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glGenFramebuffers(1, &copy_framebuffer_);
    glGenVertexArrays(1, &vertex_array_);
    glBindVertexArray(vertex_array_);
    glGenBuffers(1, &vertex_buffer_);
    glGenSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
    for (GLuint unit = 0; unit < samplers_.size(); ++unit) glBindSampler(unit, samplers_[unit]);
    return complete;
}

GLRenderer::~GLRenderer() {
    textures_.Clear();
    programs_.Clear();
    glDeleteSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
    glDeleteBuffers(1, &vertex_buffer_);
    glDeleteVertexArrays(1, &vertex_array_);
    glDeleteFramebuffers(1, &copy_framebuffer_);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &depth_stencil_);
    glDeleteTextures(1, &color_);
    glFinish();
    output_->ReleaseGuestContext();
}

void GLRenderer::Clear(const DeviceState& state, std::vector<D3DRect> rects, uint32_t flags,
                       const float color[4], float z, uint32_t stencil) {
    Flush(state);
    GLbitfield mask = 0;
    if (flags & kClearTargets) mask |= GL_COLOR_BUFFER_BIT;
    if (flags & kClearDepth) mask |= GL_DEPTH_BUFFER_BIT;
    if (flags & kClearStencil) mask |= GL_STENCIL_BUFFER_BIT;
    if (mask == 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(color[0], color[1], color[2], color[3]);
    glClearDepth(z);
    glClearStencil(static_cast<GLint>(stencil & 0xFF));
    if (rects.empty()) {
        glDisable(GL_SCISSOR_TEST);
        glClear(mask);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    for (const D3DRect& r : rects) {
        const int32_t x1 = std::clamp<int32_t>(r.x1, 0, static_cast<int32_t>(width_));
        const int32_t x2 = std::clamp<int32_t>(r.x2, x1, static_cast<int32_t>(width_));
        const int32_t y1 = std::clamp<int32_t>(r.y1, 0, static_cast<int32_t>(height_));
        const int32_t y2 = std::clamp<int32_t>(r.y2, y1, static_cast<int32_t>(height_));
        glScissor(x1, static_cast<GLint>(height_) - y2, x2 - x1, y2 - y1);
        glClear(mask);
    }
    glDisable(GL_SCISSOR_TEST);
}

void GLRenderer::Resolve(const DeviceState& state, const D3DRect& source, const D3DTexture* texture,
                         D3DPoint dest) {
    Flush(state);
    textures_.DeleteRetired();
    const GLuint target = textures_.PrepareResolveTarget(texture);
    if (target == 0) return;
    // Cut the rectangle to what fits in the texture from `dest` on.
    const int32_t width =
        std::min(source.x2 - source.x1, static_cast<int32_t>(texture->width) - dest.x);
    const int32_t height =
        std::min(source.y2 - source.y1, static_cast<int32_t>(texture->height) - dest.y);
    if (width <= 0 || height <= 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy_framebuffer_);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    glDisable(GL_SCISSOR_TEST);
    // Texture rows count from the top, like the device's rectangles, while
    // the back buffer is upright: the copy turns the rows over.
    const GLint src_bottom = static_cast<GLint>(height_) - (source.y1 + height);
    glBlitFramebuffer(source.x1, src_bottom, source.x1 + width, src_bottom + height, dest.x,
                      dest.y + height, dest.x + width, dest.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void GLRenderer::Present(const DeviceState& state) {
    Flush(state);
    // What loader threads released since the last frame goes here even when
    // nothing draws textures.
    textures_.DeleteRetired();
    programs_.DeleteRetired();
    const GLuint frame = output_->AcquireFrameTexture(width_, height_);
    if (frame != 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy_framebuffer_);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frame, 0);
        glDisable(GL_SCISSOR_TEST);
        const auto w = static_cast<GLint>(width_);
        const auto h = static_cast<GLint>(height_);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        output_->SubmitFrame();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

}  // namespace d3d
