#include "runtime/gpu/guest_output.h"

#include <utility>

namespace kiv::gpu {

GuestOutput::GuestOutput(std::function<void()> on_frame_submitted)
    : on_frame_submitted_(std::move(on_frame_submitted)) {}

GuestOutput::~GuestOutput() = default;

bool GuestOutput::MakeGuestContextCurrent() {
    std::lock_guard lock(mutex_);
    return context_ != nullptr && SDL_GL_MakeCurrent(window_, context_) == 0;
}

void GuestOutput::ReleaseGuestContext() {
    std::lock_guard lock(mutex_);
    if (window_ != nullptr) {
        SDL_GL_MakeCurrent(window_, nullptr);
    }
}

GLuint GuestOutput::AcquireFrameTexture(uint32_t width, uint32_t height) {
    int index = 0;
    {
        std::lock_guard lock(mutex_);
        if (context_ == nullptr || width == 0 || height == 0) {
            return 0;
        }
        while (index == latest_ || index == displayed_) {
            ++index;
        }
        writing_ = index;
    }
    // Only this thread touches the buffer being written, so the GL work runs
    // outside the lock.
    Frame& frame = buffers_[index].frame;
    if (frame.texture == 0) {
        glGenTextures(1, &frame.texture);
    }
    glBindTexture(GL_TEXTURE_2D, frame.texture);
    if (frame.width != width || frame.height != height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(width),
                     static_cast<GLsizei>(height), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        frame.width = width;
        frame.height = height;
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return frame.texture;
}

void GuestOutput::SubmitFrame() {
    GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // The UI context waits on the fence; flushing makes sure it gets signalled.
    glFlush();
    GLsync dropped = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (writing_ < 0) {
            glDeleteSync(fence);
            return;
        }
        if (latest_ >= 0) {
            dropped = std::exchange(buffers_[latest_].fence, nullptr);
        }
        buffers_[writing_].fence = fence;
        latest_ = std::exchange(writing_, -1);
        ++frames_submitted_;
    }
    if (dropped != nullptr) {
        glDeleteSync(dropped);
    }
    if (on_frame_submitted_) {
        on_frame_submitted_();
    }
}

GuestOutput::Frame GuestOutput::TakeFrameForPaint() {
    GLsync fence = nullptr;
    Frame frame;
    {
        std::lock_guard lock(mutex_);
        if (latest_ >= 0) {
            displayed_ = std::exchange(latest_, -1);
            fence = std::exchange(buffers_[displayed_].fence, nullptr);
        }
        if (displayed_ >= 0) {
            frame = buffers_[displayed_].frame;
        }
    }
    if (fence != nullptr) {
        // A server-side wait: the UI context's commands queue behind the
        // guest's rendering without stalling this thread.
        glWaitSync(fence, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(fence);
    }
    return frame;
}

uint64_t GuestOutput::frames_submitted() const {
    std::lock_guard lock(mutex_);
    return frames_submitted_;
}

void GuestOutput::SetGuestContext(SDL_Window* window, SDL_GLContext context) {
    std::lock_guard lock(mutex_);
    if (context == nullptr) {
        DeleteBuffersLocked();
    }
    window_ = window;
    context_ = context;
}

void GuestOutput::DeleteBuffersLocked() {
    for (Buffer& buffer : buffers_) {
        if (buffer.fence != nullptr) {
            glDeleteSync(buffer.fence);
        }
        if (buffer.frame.texture != 0) {
            glDeleteTextures(1, &buffer.frame.texture);
        }
        buffer = Buffer{};
    }
    writing_ = latest_ = displayed_ = -1;
}

}  // namespace kiv::gpu
