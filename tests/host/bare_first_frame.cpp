// The baseline of the first-frame benchmark: the least a program can do to
// show a frame the way WobblecrestRecomp does (SDL2 window, OpenGL 3.3 core
// context): open the window, clear, present one frame, exit.
#include <SDL2/SDL.h>

#include <cstdio>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr unsigned kGlColorBufferBit = 0x00004000;

using ClearColorFn = void (*)(float, float, float, float);
using ClearFn = void (*)(unsigned);

}  // namespace

int main(int /*argc*/, char** /*argv*/) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window =
        SDL_CreateWindow("bare_first_frame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                         kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) {
        std::fprintf(stderr, "window or context: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    auto clear_color = reinterpret_cast<ClearColorFn>(SDL_GL_GetProcAddress("glClearColor"));
    auto clear = reinterpret_cast<ClearFn>(SDL_GL_GetProcAddress("glClear"));
    clear_color(0.0f, 0.0f, 0.0f, 1.0f);
    clear(kGlColorBufferBit);
    SDL_GL_SwapWindow(window);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
