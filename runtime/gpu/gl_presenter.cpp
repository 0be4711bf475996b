#include "runtime/gpu/gl_presenter.h"

#include <algorithm>
#include <utility>

#include "runtime/gpu/gl_shader.h"
#include "runtime/logging/logging.h"
#include "runtime/ui/window.h"

namespace kiv::gpu {
namespace {

kiv::LogCategory kGpuLog("gpu");

// A full-window strip of four vertices from gl_VertexID: no vertex buffer.
constexpr const char* kBlitVertexShader = R"(
uniform vec4 u_rect;
out vec2 v_uv;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    v_uv = corner;
    gl_Position = vec4(mix(u_rect.xy, u_rect.zw, corner), 0.0, 1.0);
}
)";

constexpr const char* kBlitFragmentShader = R"(
uniform sampler2D u_texture;
in vec2 v_uv;
out vec4 o_color;
void main() {
    o_color = vec4(texture(u_texture, v_uv).rgb, 1.0);
}
)";

}  // namespace

GLPresenter::GLPresenter(bool vsync, std::function<void()> on_guest_frame_submitted)
    : vsync_(vsync), guest_output_(std::move(on_guest_frame_submitted)) {}

GLPresenter::~GLPresenter() { DestroyContext(); }

bool GLPresenter::AttachToWindow(ui::Window& window) {
    DestroyContext();
    SDL_Window* sdl_window = window.sdl_window();
    SDL_GLContext context = SDL_GL_CreateContext(sdl_window);
    if (context == nullptr) {
        KIV_LOG(kGpuLog, spdlog::level::err, "Cannot create an OpenGL {}.{} core context: {}",
                kGLMajorVersion, kGLMinorVersion, SDL_GetError());
        return false;
    }
    context_->window = sdl_window;
    context_->context = context;
    // The guest context shares objects with the one current now (the UI's).
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    guest_context_ = SDL_GL_CreateContext(sdl_window);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    if (guest_context_ == nullptr || !context_->MakeCurrent() || !CreateBlitProgram()) {
        KIV_LOG(kGpuLog, spdlog::level::err, "Cannot prepare the OpenGL presenter: {}",
                SDL_GetError());
        DestroyContext();
        return false;
    }
    SDL_GL_SetSwapInterval(vsync_ ? 1 : 0);
    guest_output_.SetGuestContext(sdl_window, guest_context_);
    KIV_LOG(kGpuLog, spdlog::level::info, "OpenGL presenter: {} ({})",
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
            reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return true;
}

void GLPresenter::DetachFromWindow() { DestroyContext(); }

void GLPresenter::DestroyContext() {
    if (context_->context == nullptr) {
        return;
    }
    if (context_->MakeCurrent()) {
        for (const DrawerEntry& entry : drawers_) {
            entry.drawer->ReleaseGraphicsResources();
        }
        glDeleteProgram(blit_program_);
        glDeleteVertexArrays(1, &blit_vertex_array_);
    }
    // Without a current context the deletions inside are no-ops; the objects
    // go with the contexts below either way.
    guest_output_.SetGuestContext(nullptr, nullptr);
    blit_program_ = 0;
    blit_vertex_array_ = 0;
    SDL_GL_MakeCurrent(context_->window, nullptr);
    if (guest_context_ != nullptr) {
        SDL_GL_DeleteContext(std::exchange(guest_context_, nullptr));
    }
    SDL_GL_DeleteContext(std::exchange(context_->context, nullptr));
    // Holders of the old handle now see a null context: their GL objects went with it.
    context_ = std::make_shared<GLContextHandle>();
}

bool GLPresenter::CreateBlitProgram() {
    blit_program_ = LinkProgram(kBlitVertexShader, kBlitFragmentShader);
    if (blit_program_ == 0) {
        return false;
    }
    blit_rect_location_ = glGetUniformLocation(blit_program_, "u_rect");
    glUseProgram(blit_program_);
    glUniform1i(glGetUniformLocation(blit_program_, "u_texture"), 0);
    glUseProgram(0);
    glGenVertexArrays(1, &blit_vertex_array_);
    return true;
}

void GLPresenter::SetVsync(bool enabled) {
    vsync_ = enabled;
    if (context_->MakeCurrent()) {
        SDL_GL_SetSwapInterval(vsync_ ? 1 : 0);
    }
}

void GLPresenter::Paint(ui::Window& window) {
    if (!context_->MakeCurrent()) {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window.sdl_window(), &width, &height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawGuestFrame(width, height);
    // A drawer may remove (and delete) itself or others while drawing (a
    // dialog closing): walk a copy and skip those no longer registered.
    const std::vector<DrawerEntry> drawers = drawers_;
    for (const DrawerEntry& entry : drawers) {
        const bool registered =
            std::any_of(drawers_.begin(), drawers_.end(),
                        [&](const DrawerEntry& e) { return e.drawer == entry.drawer; });
        if (registered) entry.drawer->Draw(window);
    }
    SDL_GL_SwapWindow(window.sdl_window());
    ++frames_presented_;
}

void GLPresenter::DrawGuestFrame(int drawable_width, int drawable_height) {
    const GuestOutput::Frame frame = guest_output_.TakeFrameForPaint();
    if (frame.texture == 0 || drawable_width <= 0 || drawable_height <= 0) {
        return;
    }
    // Fit the frame inside the window with its aspect ratio kept.
    const float scale_x = static_cast<float>(drawable_width) / static_cast<float>(frame.width);
    const float scale_y = static_cast<float>(drawable_height) / static_cast<float>(frame.height);
    const float scale = std::min(scale_x, scale_y);
    const float half_w = frame.width * scale / static_cast<float>(drawable_width);
    const float half_h = frame.height * scale / static_cast<float>(drawable_height);
    glDisable(GL_BLEND);
    glUseProgram(blit_program_);
    glUniform4f(blit_rect_location_, -half_w, -half_h, half_w, half_h);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, frame.texture);
    glBindVertexArray(blit_vertex_array_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
}

void GLPresenter::AddUIDrawer(ui::UIDrawer* drawer, size_t z_order) {
    std::erase_if(drawers_, [drawer](const DrawerEntry& e) { return e.drawer == drawer; });
    auto it = std::upper_bound(drawers_.begin(), drawers_.end(), z_order,
                               [](size_t z, const DrawerEntry& e) { return z < e.z_order; });
    drawers_.insert(it, DrawerEntry{drawer, z_order});
}

void GLPresenter::RemoveUIDrawer(ui::UIDrawer* drawer) {
    const size_t removed =
        std::erase_if(drawers_, [drawer](const DrawerEntry& e) { return e.drawer == drawer; });
    if (removed != 0 && context_->MakeCurrent()) {
        drawer->ReleaseGraphicsResources();
    }
}

}  // namespace kiv::gpu
