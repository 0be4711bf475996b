// The demo's built-in shaders compiled straight from samples/shaders, for
// device tests that bind shaders without the shader libraries. Needs
// WOBBLECREST_SAMPLES_DIR defined to the samples folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "game/render/device/device_constants.h"
#include "platform/d3d/d3d_constants.h"
#include "platform/d3d/shader.h"
#include "platform/d3dx/shader_compiler.h"

namespace game::testing {

inline bool IsBuiltInPixelShader(std::string_view name) {
    for (int32_t i = 0; i < kBuiltInPixelShaders; ++i) {
        if (name == kBuiltInShaderNames[static_cast<size_t>(i)]) return true;
    }
    return false;
}

// A pixel shader for the four pixel names, a vertex shader otherwise; null
// when the file is missing or does not compile (messages in `errors`).
inline d3d::D3DShader* CompileSampleShader(std::string_view name, std::string* errors = nullptr) {
    std::ifstream file(std::filesystem::path(WOBBLECREST_SAMPLES_DIR) / "shaders" /
                       (std::string(name) + ".hlsl"));
    if (!file) return nullptr;
    const std::string source{std::istreambuf_iterator<char>(file), {}};
    const bool pixel = IsBuiltInPixelShader(name);
    d3dx::D3DXBuffer* code = nullptr;
    d3dx::D3DXBuffer* messages = nullptr;
    const int32_t result = d3dx::D3DXCompileShader(
        source.data(), static_cast<uint32_t>(source.size()), nullptr, nullptr, kBuiltInShaderEntry,
        pixel ? kBuiltInPixelProfile : kBuiltInVertexProfile, 0, &code, &messages, nullptr);
    if (messages) {
        if (errors) *errors = static_cast<const char*>(messages->GetBufferPointer());
        messages->Release();
    }
    if (result != d3d::kOk || !code) return nullptr;
    d3d::D3DShader* shader = pixel ? d3d::CreateGpuShaderA(code->GetBufferPointer())
                                   : d3d::CreateGpuShaderB(code->GetBufferPointer());
    code->Release();
    return shader;
}

}  // namespace game::testing
