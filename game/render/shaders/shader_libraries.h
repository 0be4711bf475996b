// The renderer's pixel and vertex shader libraries: resource libraries of
// the two shader kinds that the device layer binds from by id. The device
// layer names a shader without its file's extension; a name acquired through
// the table itself is the source file's name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/render/device/device_libraries.h"
#include "game/render/resources/binding_side.h"
#include "game/render/resources/resource_library.h"
#include "game/render/shaders/shader_resource.h"
#include "game/render/shaders/shaders_constants.h"

namespace game {

template <class Kind>
class ShaderLibrary : public ResourceLibrary<Kind>, public BindingSide<ShaderBindingLibrary> {
public:
    explicit ShaderLibrary(void* owner) : ResourceLibrary<Kind>(owner) {}

    using HandleTable::Acquire;
    using HandleTable::AddRef;
    using HandleTable::Release;

    // Made with a null shader until its Load.
    ResourceHandle* Create(bool pinExempt) override {
        Kind* shader = new Kind(this->owner(), this, pinExempt);
        if (shader != nullptr) shader->ClearShader();
        return shader;
    }

    int32_t Acquire(std::string_view name) override {
        const std::string file = std::string(name) + kShaderFileExtension;
        return HandleTable::Acquire(file.c_str(), false);
    }
    d3d::D3DShader* FindShader(int32_t id) override {
        const auto* shader = static_cast<ShaderResource*>(this->Get(id));
        return shader != nullptr ? shader->shader() : nullptr;
    }

protected:
    void BindingAddRef(int32_t id) override { HandleTable::AddRef(id); }
    void BindingRelease(int32_t id) override { HandleTable::Release(id); }
};

class PixelShaderLibrary final : public ShaderLibrary<PixelShaderResource> {
public:
    explicit PixelShaderLibrary(void* owner) : ShaderLibrary(owner) {}
};

class VertexShaderLibrary final : public ShaderLibrary<VertexShaderResource> {
public:
    explicit VertexShaderLibrary(void* owner) : ShaderLibrary(owner) {}
};

}  // namespace game
