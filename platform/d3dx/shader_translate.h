// Translation of the game's shader-model-3 HLSL into GLSL 3.30: glslang's
// HLSL front end (in its DirectX 9 mode, so sampler2D and tex2D keep their
// meaning) makes SPIR-V, and SPIRV-Cross writes GLSL with the register mapping
// of platform/d3d/shader_blob.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/d3d/shader_blob.h"

namespace d3dx {

struct TranslatedShader {
    std::string glsl;
    uint32_t constant_registers = 0;
    uint32_t sampler_mask = 0;
};

// False with the compiler's messages (with its line numbers) in `errors`.
bool HlslToSpirv(std::string_view source, const char* entry, d3d::ShaderStage stage,
                 std::vector<uint32_t>& spirv, std::string& errors);
bool SpirvToGlsl(const std::vector<uint32_t>& spirv, d3d::ShaderStage stage,
                 TranslatedShader& shader, std::string& errors);

}  // namespace d3dx
