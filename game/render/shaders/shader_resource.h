// The two shader kinds of the renderer's shader libraries. Each compiles its
// HLSL source file (read through the game's FileSystem) at load time with the
// shared entry point and the kind's profile, and holds the only reference to
// the device shader made from the compiled code.
#pragma once

#include <cstdint>

#include "game/render/resources/resource_handle.h"
#include "game/render/resources/resources_constants.h"

namespace d3d {
struct D3DShader;
}

namespace game {

class ShaderResource : public ResourceHandle {
public:
    ShaderResource(void* owner, HandleTable* library, bool pinExempt)
        : ResourceHandle(owner, library, pinExempt) {}
    ~ShaderResource() override;

    // Unloads, then compiles the named source file and makes the shader.
    bool Load(const char* name) override;
    // Gives the device shader back.
    void Unload() override;
    bool Parse() override { return true; }
    bool FinishLoad() override { return true; }

    void ClearShader() { shader_ = nullptr; }
    d3d::D3DShader* shader() const { return shader_; }

protected:
    virtual const char* Profile() const = 0;
    virtual d3d::D3DShader* CreateShader(const void* code) const = 0;

private:
    d3d::D3DShader* shader_ = nullptr;
};

class PixelShaderResource final : public ShaderResource {
public:
    using ShaderResource::ShaderResource;
    uint32_t GetBlobType() const override { return kPixelShaderKind; }

protected:
    const char* Profile() const override;
    d3d::D3DShader* CreateShader(const void* code) const override;
};

class VertexShaderResource final : public ShaderResource {
public:
    using ShaderResource::ShaderResource;
    uint32_t GetBlobType() const override { return kVertexShaderKind; }

protected:
    const char* Profile() const override;
    d3d::D3DShader* CreateShader(const void* code) const override;
};

}  // namespace game
