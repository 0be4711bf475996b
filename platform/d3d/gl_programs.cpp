#include "platform/d3d/gl_programs.h"

#include <regex>
#include <string>

#include "runtime/gpu/gl_shader.h"
#include "runtime/logging/logging.h"

namespace d3d {

namespace {

kiv::LogCategory kD3DLog("d3d");

constexpr char kAlphaTestGlsl[] = R"(
uniform int kiv_alpha_func;
uniform float kiv_alpha_ref;
bool kiv_alpha_pass(float alpha) {
    float v = floor(clamp(alpha, 0.0, 1.0) * 255.0 + 0.5);
    switch (kiv_alpha_func) {
        case 0: return false;
        case 1: return v < kiv_alpha_ref;
        case 2: return v == kiv_alpha_ref;
        case 3: return v <= kiv_alpha_ref;
        case 4: return v > kiv_alpha_ref;
        case 5: return v != kiv_alpha_ref;
        case 6: return v >= kiv_alpha_ref;
        default: return true;
    }
}
)";

// Clip space comes in with Direct3D's depth range [0, w]; GL's is [-w, w].
constexpr char kFixedVertex[] = R"(
layout(location = 0) in vec3 kiv_position;
layout(location = 2) in vec4 kiv_diffuse;
layout(location = 4) in vec2 kiv_texcoord;
uniform vec4 kiv_vs_c[4];
out vec4 kiv_v_color;
out vec2 kiv_v_texcoord;
void main() {
    vec4 p = vec4(kiv_position, 1.0);
    gl_Position = vec4(dot(p, kiv_vs_c[0]), dot(p, kiv_vs_c[1]), dot(p, kiv_vs_c[2]),
                       dot(p, kiv_vs_c[3]));
    gl_Position.z = 2.0 * gl_Position.z - gl_Position.w;
    kiv_v_color = kiv_diffuse;
    kiv_v_texcoord = kiv_texcoord;
}
)";

constexpr char kFixedPixelMain[] = R"(
in vec4 kiv_v_color;
in vec2 kiv_v_texcoord;
uniform sampler2D kiv_s0;
uniform bool kiv_textured;
out vec4 kiv_color;
void main() {
    vec4 c = kiv_v_color;
    if (kiv_textured) c *= texture(kiv_s0, kiv_v_texcoord);
    if (!kiv_alpha_pass(c.a)) discard;
    kiv_color = c;
}
)";

// The translated source without its version line; LinkProgram adds its own.
std::string WithoutVersion(const std::string& glsl) {
    static const std::regex version(R"(^[ \t]*#version[^\n]*\n)", std::regex::multiline);
    return std::regex_replace(glsl, version, "");
}

GLProgram Describe(GLuint name, uint32_t vertex_registers, uint32_t pixel_registers,
                   uint32_t sampler_mask) {
    GLProgram program;
    program.name = name;
    program.vertex_constants = glGetUniformLocation(name, kVertexConstantArray);
    program.pixel_constants = glGetUniformLocation(name, kPixelConstantArray);
    program.vertex_registers = vertex_registers;
    program.pixel_registers = pixel_registers;
    program.alpha_func = glGetUniformLocation(name, "kiv_alpha_func");
    program.alpha_ref = glGetUniformLocation(name, "kiv_alpha_ref");
    program.textured = glGetUniformLocation(name, "kiv_textured");
    glUseProgram(name);
    for (uint32_t unit = 0; unit < kMaxSamplers; ++unit) {
        if (!(sampler_mask & (1u << unit))) continue;
        const std::string sampler = kSamplerPrefix + std::to_string(unit);
        glUniform1i(glGetUniformLocation(name, sampler.c_str()), static_cast<GLint>(unit));
    }
    return program;
}

}  // namespace

std::string WithAlphaTest(const std::string& glsl) {
    static const std::regex output(R"((?:layout\s*\([^)]*\)\s*)?out\s+vec4\s+(\w+)\s*;)");
    static const std::regex entry(R"(\bvoid\s+main\s*\(\s*(void)?\s*\))");
    const auto first = std::sregex_iterator(glsl.begin(), glsl.end(), output);
    if (std::distance(first, std::sregex_iterator()) != 1) return glsl;
    if (!std::regex_search(glsl, entry)) return glsl;
    const std::string name = (*first)[1];
    return std::regex_replace(glsl, entry, "void kiv_shader_main()") + kAlphaTestGlsl +
           "void main() {\n    kiv_shader_main();\n    if (!kiv_alpha_pass(" + name +
           ".a)) discard;\n}\n";
}

GLProgramCache::~GLProgramCache() = default;

const GLProgram* GLProgramCache::FixedFunction() {
    if (!fixed_tried_) {
        fixed_tried_ = true;
        const std::string pixel = std::string(kAlphaTestGlsl) + kFixedPixelMain;
        const GLuint name = kiv::gpu::LinkProgram(kFixedVertex, pixel.c_str());
        if (name != 0) fixed_ = Describe(name, 4, 0, 1);
    }
    return fixed_.name != 0 ? &fixed_ : nullptr;
}

const GLProgram* GLProgramCache::ForShaders(const D3DShader* vertex, const D3DShader* pixel) {
    DeleteRetired();
    const auto key = std::make_pair<const void*, const void*>(vertex, pixel);
    auto it = programs_.find(key);
    if (it == programs_.end()) {
        const std::string vs = WithoutVersion(vertex->glsl);
        const std::string ps = WithAlphaTest(WithoutVersion(pixel->glsl));
        const GLuint name = kiv::gpu::LinkProgram(vs.c_str(), ps.c_str());
        GLProgram program;
        if (name != 0) {
            program = Describe(name, vertex->constant_registers, pixel->constant_registers,
                               vertex->sampler_mask | pixel->sampler_mask);
        } else {
            KIV_LOG(kD3DLog, spdlog::level::err,
                    "A shader pair does not link; its draws are skipped");
        }
        it = programs_.emplace(key, program).first;
    }
    return it->second.name != 0 ? &it->second : nullptr;
}

void GLProgramCache::Apply(const GLProgram& program, const DeviceState& state) {
    const auto& constants = state.constants;
    if (program.vertex_constants >= 0 && program.vertex_registers > 0) {
        glUniform4fv(
            program.vertex_constants,
            static_cast<GLsizei>(std::min(program.vertex_registers, kVertexConstantRegisters)),
            constants.Get(0).data());
    }
    if (program.pixel_constants >= 0 && program.pixel_registers > 0) {
        glUniform4fv(
            program.pixel_constants,
            static_cast<GLsizei>(std::min(program.pixel_registers, kPixelConstantRegisters)),
            constants.Get(kVertexConstantRegisters).data());
    }
    const uint32_t func = state.alpha_test_enable ? state.alpha_func : kCmpAlways;
    glUniform1i(program.alpha_func, static_cast<GLint>(func));
    glUniform1f(program.alpha_ref, static_cast<float>(state.alpha_ref));
}

void GLProgramCache::Retire(const void* shader) {
    std::lock_guard lock(retired_mutex_);
    retired_.push_back(shader);
}

void GLProgramCache::DeleteRetired() {
    std::vector<const void*> retired;
    {
        std::lock_guard lock(retired_mutex_);
        retired.swap(retired_);
    }
    for (const void* shader : retired) {
        for (auto it = programs_.begin(); it != programs_.end();) {
            if (it->first.first == shader || it->first.second == shader) {
                glDeleteProgram(it->second.name);
                it = programs_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void GLProgramCache::Clear() {
    DeleteRetired();
    for (auto& [key, program] : programs_) glDeleteProgram(program.name);
    programs_.clear();
    glDeleteProgram(fixed_.name);
    fixed_ = GLProgram{};
    fixed_tried_ = false;
}

}  // namespace d3d
