#include "platform/d3d/shader.h"

#include <cstring>
#include <new>

namespace d3d {

namespace {

D3DShader* CreateShader(const void* code, ShaderStage stage, uint32_t type) {
    if (!code) return nullptr;
    ShaderBlobHeader header;
    std::memcpy(&header, code, sizeof(header));
    if (header.magic != kShaderBlobMagic || header.stage != stage) return nullptr;
    auto* shader = new (std::nothrow) D3DShader;
    if (!shader) return nullptr;
    shader->common = type | kResourceLibraryMade;
    shader->reference_count = 1;
    shader->stage = stage;
    shader->glsl.assign(static_cast<const char*>(code) + sizeof(header), header.source_size);
    shader->constant_registers = header.constant_registers;
    shader->sampler_mask = header.sampler_mask;
    return shader;
}

}  // namespace

D3DShader* CreateGpuShaderA(const void* code) {
    return CreateShader(code, ShaderStage::kPixel, kResourceTypePixelShader);
}

D3DShader* CreateGpuShaderB(const void* code) {
    return CreateShader(code, ShaderStage::kVertex, kResourceTypeVertexShader);
}

}  // namespace d3d
