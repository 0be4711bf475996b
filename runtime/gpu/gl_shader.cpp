#include "runtime/gpu/gl_shader.h"

#include <string>

#include "runtime/gpu/gpu_constants.h"
#include "runtime/logging/logging.h"

namespace kiv::gpu {
namespace {

kiv::LogCategory kGpuLog("gpu");

GLuint Compile(GLenum stage, const char* source) {
    const std::string text = std::string(kGLSLVersionLine) + "\n" + source;
    const char* sources[] = {text.c_str()};
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, sources, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[kGLInfoLogSize] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        KIV_LOG(kGpuLog, spdlog::level::err, "Shader compile failed: {}", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GLuint LinkProgram(const char* vertex_source, const char* fragment_source) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertex_source);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragment_source);
    GLuint program = 0;
    if (vertex != 0 && fragment != 0) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            char log[kGLInfoLogSize] = {};
            glGetProgramInfoLog(program, sizeof(log), nullptr, log);
            KIV_LOG(kGpuLog, spdlog::level::err, "Shader link failed: {}", log);
            glDeleteProgram(program);
            program = 0;
        }
    }
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

}  // namespace kiv::gpu
