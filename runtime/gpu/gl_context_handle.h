// The presenter's GL context as its dependants see it. The presenter makes a
// new handle for every context and nulls the old one when the context goes,
// so a texture that kept a shared reference can tell whether its GL objects
// still exist (same handle, context not null). UI thread only.
#pragma once

#include <SDL2/SDL.h>

namespace kiv::gpu {

struct GLContextHandle {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    bool MakeCurrent() const {
        return context != nullptr && SDL_GL_MakeCurrent(window, context) == 0;
    }
};

}  // namespace kiv::gpu
