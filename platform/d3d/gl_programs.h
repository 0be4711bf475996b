// The GL programs the device draws with: the built-in fixed-function program,
// and one program per pair of translated shaders (shader_blob.h), linked on
// first use. Both kinds take the alpha test as a discard at the end of the
// pixel stage; the translated pixel shader's GLSL is wrapped for that.
// GL thread only, apart from Retire.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/d3d/device_state.h"
#include "platform/d3d/shader.h"
#include "runtime/gpu/gl_api.h"

namespace d3d {

struct GLProgram {
    GLuint name = 0;
    GLint vertex_constants = -1;  // uniform locations, -1 when unused
    GLint pixel_constants = -1;
    uint32_t vertex_registers = 0;
    uint32_t pixel_registers = 0;
    GLint alpha_func = -1;
    GLint alpha_ref = -1;
    GLint textured = -1;  // fixed-function only
};

class GLProgramCache {
public:
    GLProgramCache() = default;
    ~GLProgramCache();
    GLProgramCache(const GLProgramCache&) = delete;
    GLProgramCache& operator=(const GLProgramCache&) = delete;

    // Null when the program does not compile or link (logged once per pair).
    const GLProgram* FixedFunction();
    const GLProgram* ForShaders(const D3DShader* vertex, const D3DShader* pixel);

    // Sets the program's constants from the store and its alpha test.
    static void Apply(const GLProgram& program, const DeviceState& state);

    // Any thread: the shader is going away; the programs linked with it are
    // deleted at the next DeleteRetired (GL thread).
    void Retire(const void* shader);
    void DeleteRetired();
    void Clear();

private:
    GLProgram fixed_;
    bool fixed_tried_ = false;
    std::map<std::pair<const void*, const void*>, GLProgram> programs_;  // name 0: failed
    std::mutex retired_mutex_;
    std::vector<const void*> retired_;
};

// The pixel-shader GLSL with the alpha-test discard added after its own main.
// Unchanged when the source has no single colour output.
std::string WithAlphaTest(const std::string& glsl);

}  // namespace d3d
