// Where the game's frames cross from its present thread to the UI thread.
//
// The presenter owns two GL 3.3 core contexts in one share group: the UI
// context (painting the window) and the guest context (the console graphics
// library's). Frames travel as textures of that share group, three of them in
// a mailbox, guarded by GL fences, so neither thread ever waits for the other:
//
//   present thread (graphics library):
//     MakeGuestContextCurrent()                 once; false without a window
//     per frame:
//       GLuint tex = AcquireFrameTexture(w, h); // RGBA8, attach to your own FBO
//       ... render into tex (row 0 at the bottom, as GL renders) ...
//       SubmitFrame();                          // fenced; shown at the next paint
//     ReleaseGuestContext()                     before the thread ends
//   UI thread (presenter): TakeFrameForPaint() in every Paint.
//
// A frame submitted while an older one still waits replaces it (the older is
// dropped, never shown). The graphics library must stop presenting before the
// window loses its presenter; the contexts go away on detach.
#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>

#include "runtime/gpu/gl_api.h"
#include "runtime/gpu/gpu_constants.h"

namespace kiv::gpu {

class GuestOutput {
public:
    struct Frame {
        GLuint texture = 0;
        uint32_t width = 0;
        uint32_t height = 0;
    };

    // Called (on the present thread) after each SubmitFrame; the graphics
    // system uses it to wake the UI loop.
    explicit GuestOutput(std::function<void()> on_frame_submitted = {});
    ~GuestOutput();

    // Present thread.
    bool MakeGuestContextCurrent();
    void ReleaseGuestContext();
    GLuint AcquireFrameTexture(uint32_t width, uint32_t height);
    void SubmitFrame();

    // UI thread, UI context current. The latest completed frame (or the one
    // shown before when none is new); texture 0 before the first frame.
    Frame TakeFrameForPaint();
    uint64_t frames_submitted() const;

    // UI thread, called by the presenter: the guest context to hand out, or
    // null on detach (with the UI context current, to delete the textures).
    void SetGuestContext(SDL_Window* window, SDL_GLContext context);

private:
    struct Buffer {
        Frame frame;
        GLsync fence = nullptr;
    };
    void DeleteBuffersLocked();

    std::function<void()> on_frame_submitted_;
    mutable std::mutex mutex_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::array<Buffer, kGuestFrameBufferCount> buffers_{};
    int writing_ = -1;
    int latest_ = -1;
    int displayed_ = -1;
    uint64_t frames_submitted_ = 0;
};

}  // namespace kiv::gpu
