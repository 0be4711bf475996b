// Compiles and links a GLSL 3.30 core program; the version line is prepended.
#pragma once

#include "runtime/gpu/gl_api.h"

namespace kiv::gpu {

// 0 on failure, with the compiler's log in the log under "gpu".
GLuint LinkProgram(const char* vertex_source, const char* fragment_source);

}  // namespace kiv::gpu
