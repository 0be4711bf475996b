#include <spirv_cross_c.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "platform/d3dx/shader_translate.h"

namespace d3dx {

namespace {

constexpr unsigned kGlslVersion = 330;
constexpr uint32_t kRegisterBytes = 16;

// Vertex attribute locations by semantic; the device binds its vertex
// components to the same numbers.
struct AttributeLocation {
    const char* semantic;
    uint32_t location;
};
constexpr std::array<AttributeLocation, 12> kAttributeLocations{{
    {"POSITION0", 0},
    {"NORMAL0", 1},
    {"COLOR0", 2},
    {"COLOR1", 3},
    {"TEXCOORD0", 4},
    {"TEXCOORD1", 5},
    {"TEXCOORD2", 6},
    {"TEXCOORD3", 7},
    {"TEXCOORD4", 8},
    {"TEXCOORD5", 9},
    {"TEXCOORD6", 10},
    {"TEXCOORD7", 11},
}};

// Upper case with an index: "color" -> "COLOR0", "TexCoord1" -> "TEXCOORD1".
std::string NormalizeSemantic(const char* text) {
    std::string semantic = text ? text : "";
    for (char& c : semantic) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!semantic.empty() && !std::isdigit(static_cast<unsigned char>(semantic.back()))) {
        semantic += '0';
    }
    return semantic;
}

bool IsPosition(const std::string& semantic) {
    return semantic == "POSITION0" || semantic == "SV_POSITION0";
}

// The reflected resources of one kind.
std::pair<const spvc_reflected_resource*, size_t> List(spvc_resources resources,
                                                       spvc_resource_type type) {
    const spvc_reflected_resource* list = nullptr;
    size_t count = 0;
    spvc_resources_get_resource_list_for_type(resources, type, &list, &count);
    return {list, count};
}

class Context {
public:
    Context() { spvc_context_create(&context_); }
    ~Context() { spvc_context_destroy(context_); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    spvc_context get() const { return context_; }
    std::string LastError() const { return spvc_context_get_last_error_string(context_); }

private:
    spvc_context context_ = nullptr;
};

bool MapConstants(spvc_compiler compiler, spvc_resources resources, d3d::ShaderStage stage,
                  TranslatedShader& shader, std::string& errors) {
    const auto [buffers, count] = List(resources, SPVC_RESOURCE_TYPE_UNIFORM_BUFFER);
    if (count > 1) {
        errors = "error: constants must be global (register c#), not in constant buffers\n";
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        size_t bytes = 0;
        spvc_compiler_get_declared_struct_size(
            compiler, spvc_compiler_get_type_handle(compiler, buffers[i].base_type_id), &bytes);
        shader.constant_registers =
            static_cast<uint32_t>((bytes + kRegisterBytes - 1) / kRegisterBytes);
        // The flattened array takes the block type's name.
        const char* name = stage == d3d::ShaderStage::kVertex ? d3d::kVertexConstantArray
                                                              : d3d::kPixelConstantArray;
        spvc_compiler_set_name(compiler, buffers[i].base_type_id, name);
        spvc_compiler_set_name(compiler, buffers[i].id, name);
        if (spvc_compiler_flatten_buffer_block(compiler, buffers[i].id) != SPVC_SUCCESS) {
            errors = "error: constants must all be floating point\n";
            return false;
        }
    }
    return true;
}

bool MapSamplers(spvc_compiler compiler, spvc_resources resources, TranslatedShader& shader,
                 std::string& errors) {
    if (List(resources, SPVC_RESOURCE_TYPE_SEPARATE_IMAGE).second > 0) {
        errors = "error: only sampler registers (sampler2D, register s#) are supported\n";
        return false;
    }
    const auto [samplers, count] = List(resources, SPVC_RESOURCE_TYPE_SAMPLED_IMAGE);
    for (size_t i = 0; i < count; ++i) {
        const unsigned unit =
            spvc_compiler_get_decoration(compiler, samplers[i].id, SpvDecorationBinding);
        if (unit >= d3d::kMaxSamplers) {
            errors = "error: sampler register s" + std::to_string(unit) + " is out of range\n";
            return false;
        }
        shader.sampler_mask |= 1u << unit;
        const std::string name = d3d::kSamplerPrefix + std::to_string(unit);
        spvc_compiler_set_name(compiler, samplers[i].id, name.c_str());
    }
    return true;
}

bool MapStageInterface(spvc_compiler compiler, spvc_resources resources, d3d::ShaderStage stage,
                       std::string& errors) {
    const bool vertex = stage == d3d::ShaderStage::kVertex;
    // Vertex inputs get fixed attribute locations; the varyings between the
    // stages are joined by name, built from the semantic.
    for (const auto& input : {List(resources, SPVC_RESOURCE_TYPE_STAGE_INPUT)}) {
        for (size_t i = 0; i < input.second; ++i) {
            const SpvId id = input.first[i].id;
            const std::string semantic = NormalizeSemantic(
                spvc_compiler_get_decoration_string(compiler, id, SpvDecorationUserSemantic));
            if (vertex) {
                const auto* found = std::find_if(
                    kAttributeLocations.begin(), kAttributeLocations.end(),
                    [&](const AttributeLocation& a) { return semantic == a.semantic; });
                if (found == kAttributeLocations.end()) {
                    errors = "error: vertex input semantic " + semantic + " is not supported\n";
                    return false;
                }
                spvc_compiler_set_decoration(compiler, id, SpvDecorationLocation, found->location);
            } else {
                spvc_compiler_set_name(compiler, id, (d3d::kVaryingPrefix + semantic).c_str());
            }
        }
    }
    if (!vertex) return true;
    const auto [outputs, count] = List(resources, SPVC_RESOURCE_TYPE_STAGE_OUTPUT);
    for (size_t i = 0; i < count; ++i) {
        const SpvId id = outputs[i].id;
        const std::string semantic = NormalizeSemantic(
            spvc_compiler_get_decoration_string(compiler, id, SpvDecorationUserSemantic));
        if (IsPosition(semantic)) {
            spvc_compiler_unset_decoration(compiler, id, SpvDecorationLocation);
            spvc_compiler_set_decoration(compiler, id, SpvDecorationBuiltIn, SpvBuiltInPosition);
        } else {
            spvc_compiler_set_name(compiler, id, (d3d::kVaryingPrefix + semantic).c_str());
        }
    }
    return true;
}

}  // namespace

bool SpirvToGlsl(const std::vector<uint32_t>& spirv, d3d::ShaderStage stage,
                 TranslatedShader& shader, std::string& errors) {
    Context context;
    spvc_parsed_ir ir = nullptr;
    spvc_compiler compiler = nullptr;
    spvc_compiler_options options = nullptr;
    spvc_resources resources = nullptr;
    if (spvc_context_parse_spirv(context.get(), spirv.data(), spirv.size(), &ir) != SPVC_SUCCESS ||
        spvc_context_create_compiler(context.get(), SPVC_BACKEND_GLSL, ir,
                                     SPVC_CAPTURE_MODE_TAKE_OWNERSHIP, &compiler) != SPVC_SUCCESS ||
        spvc_compiler_create_compiler_options(compiler, &options) != SPVC_SUCCESS ||
        spvc_compiler_create_shader_resources(compiler, &resources) != SPVC_SUCCESS) {
        errors = "error: " + context.LastError() + "\n";
        return false;
    }
    spvc_compiler_options_set_uint(options, SPVC_COMPILER_OPTION_GLSL_VERSION, kGlslVersion);
    spvc_compiler_options_set_bool(options, SPVC_COMPILER_OPTION_GLSL_ES, SPVC_FALSE);
    spvc_compiler_options_set_bool(options, SPVC_COMPILER_OPTION_GLSL_ENABLE_420PACK_EXTENSION,
                                   SPVC_FALSE);
    // Direct3D clip space keeps depth in [0, w]; OpenGL's is [-w, w].
    spvc_compiler_options_set_bool(options, SPVC_COMPILER_OPTION_FIXUP_DEPTH_CONVENTION, SPVC_TRUE);
    spvc_compiler_install_compiler_options(compiler, options);
    if (!MapConstants(compiler, resources, stage, shader, errors) ||
        !MapSamplers(compiler, resources, shader, errors) ||
        !MapStageInterface(compiler, resources, stage, errors)) {
        return false;
    }
    const char* glsl = nullptr;
    if (spvc_compiler_compile(compiler, &glsl) != SPVC_SUCCESS) {
        errors = "error: " + context.LastError() + "\n";
        return false;
    }
    shader.glsl = glsl;
    return true;
}

}  // namespace d3dx
