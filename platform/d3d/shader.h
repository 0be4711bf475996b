// Shader objects made from the compiler's code buffer (shader_blob.h). They
// hold the GLSL until the device compiles and links it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/d3d/resource.h"
#include "platform/d3d/shader_blob.h"

namespace d3d {

struct D3DShader : D3DResource {
    ShaderStage stage = ShaderStage::kVertex;
    std::string glsl;
    uint32_t constant_registers = 0;
    uint32_t sampler_mask = 0;
};

// Pixel shader from compiled code; null when the code is not a pixel shader.
D3DShader* CreateGpuShaderA(const void* code);
// Vertex shader from compiled code; null when the code is not a vertex shader.
D3DShader* CreateGpuShaderB(const void* code);

}  // namespace d3d
