#include "game/render/shaders/shader_resource.h"

#include "game/engine/files/file_base.h"
#include "game/engine/files/file_system.h"
#include "game/engine/memory/game_alloc.h"
#include "game/render/shaders/shaders_constants.h"
#include "platform/d3d/resource.h"
#include "platform/d3d/shader.h"
#include "platform/d3dx/buffer.h"
#include "platform/d3dx/d3dx_constants.h"
#include "platform/d3dx/shader_compiler.h"

namespace game {

ShaderResource::~ShaderResource() { ShaderResource::Unload(); }

void ShaderResource::Unload() {
    if (shader_ != nullptr) {
        d3d::D3DResource_Release(shader_);
        shader_ = nullptr;
    }
    Destroy();
}

bool ShaderResource::Load(const char* name) {
    Unload();
    FileSystem* files = FileSystem::Get();
    FileBase* file = files != nullptr && name != nullptr ? files->OpenFile(name) : nullptr;
    void* source = nullptr;
    d3dx::D3DXBuffer* code = nullptr;
    d3dx::D3DXBuffer* errors = nullptr;
    bool ok = false;
    uint32_t length = 0;
    if (file != nullptr) {
        length = file->GetSize();
        const uint64_t rounded = (uint64_t{length} + kShaderSourceGranule - 1) /
                                 kShaderSourceGranule * kShaderSourceGranule;
        if (rounded != 0 && rounded <= UINT32_MAX)
            source = GameAlloc(static_cast<uint32_t>(rounded), kShaderSourceTag);
        ok = source != nullptr;
        // A short read would hand the compiler bytes that were never written.
        if (ok) ok = file->Read(source, static_cast<uint32_t>(rounded)) == length;
    }
    if (ok) {
        ok = d3dx::D3DXCompileShader(static_cast<const char*>(source), length, nullptr, nullptr,
                                     kShaderEntryPoint, Profile(), 0, &code, &errors,
                                     nullptr) == d3dx::kOk &&
             code != nullptr;
    }
    if (ok) {
        shader_ = CreateShader(code->GetBufferPointer());
        ok = shader_ != nullptr;
    }
    if (errors != nullptr) errors->Release();
    if (code != nullptr) code->Release();
    if (source != nullptr) GameFree(source);
    if (file != nullptr) FileSystem::CloseFile(file);
    SetLoaded(ok);
    SetName(name);
    return ok;
}

const char* PixelShaderResource::Profile() const { return kPixelShaderProfile; }

d3d::D3DShader* PixelShaderResource::CreateShader(const void* code) const {
    return d3d::CreateGpuShaderA(code);
}

const char* VertexShaderResource::Profile() const { return kVertexShaderProfile; }

d3d::D3DShader* VertexShaderResource::CreateShader(const void* code) const {
    return d3d::CreateGpuShaderB(code);
}

}  // namespace game
