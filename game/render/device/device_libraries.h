// What the device layer needs from the resource libraries that hold the
// bindable resources (textures, shaders, auxiliary resources): a reference
// per bound id, and the device object behind an id. The renderer hands its
// libraries to the layer through these interfaces.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace d3d {
struct D3DTexture;
struct D3DShader;
}  // namespace d3d

namespace game {

class BindingLibrary {
public:
    virtual ~BindingLibrary() = default;
    virtual void AddRef(int32_t id) = 0;
    virtual void Release(int32_t id) = 0;
};

// A texture as the stage bind needs it: the device texture and the sampler
// codes the texture asks for.
struct TextureBinding {
    d3d::D3DTexture* deviceTexture = nullptr;
    uint32_t minFilter = 0;
    uint32_t magFilter = 0;
    uint32_t addressMode = 0;
};

class TextureBindingLibrary : public BindingLibrary {
public:
    // Empty for -1 or an id the library does not hold.
    virtual std::optional<TextureBinding> FindTexture(int32_t id) = 0;
};

class ShaderBindingLibrary : public BindingLibrary {
public:
    // Null for -1 or an id the library does not hold.
    virtual d3d::D3DShader* FindShader(int32_t id) = 0;
    // Loads (or shares) the named shader and takes a reference; -1 on failure.
    virtual int32_t Acquire(std::string_view name) = 0;
};

// The libraries the layer binds from; any may be null (nothing is held).
struct DeviceLibraries {
    TextureBindingLibrary* textureManager = nullptr;
    ShaderBindingLibrary* vertexShaderLibrary = nullptr;
    ShaderBindingLibrary* pixelShaderLibrary = nullptr;
    BindingLibrary* auxResourceLibrary = nullptr;
};

// The view whose matrices depend on the viewport and display scale.
class StaleView {
public:
    virtual ~StaleView() = default;
    virtual void MarkStale() = 0;
};

}  // namespace game
