// A device layer over a headless device (it keeps every state and draws
// nothing) and libraries that count the references the layer takes. A test
// learns whether the layer called the device by scribbling over a device
// field first and looking whether the call wrote it back.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/render/device/render_device.h"
#include "platform/d3d/device.h"
#include "platform/d3d/render_state.h"
#include "tests/game/render/device/sample_shaders.h"

namespace game::testing {

class CountingLibrary {
public:
    std::map<int32_t, int> references;
    int releases = 0;
    void Add(int32_t id) { ++references[id]; }
    void Drop(int32_t id) {
        --references[id];
        ++releases;
    }
};

class FakeTextureLibrary : public TextureBindingLibrary, public CountingLibrary {
public:
    void AddRef(int32_t id) override { Add(id); }
    void Release(int32_t id) override { Drop(id); }
    std::optional<TextureBinding> FindTexture(int32_t id) override {
        auto found = textures.find(id);
        if (found == textures.end()) return std::nullopt;
        return found->second;
    }
    std::map<int32_t, TextureBinding> textures;
};

// Names resolve to the demo's built-in shaders, compiled once; `missing` names fail.
class FakeShaderLibrary : public ShaderBindingLibrary, public CountingLibrary {
public:
    ~FakeShaderLibrary() override {
        for (d3d::D3DShader* shader : shaders) d3d::D3DResource_Release(shader);
    }
    void AddRef(int32_t id) override { Add(id); }
    void Release(int32_t id) override { Drop(id); }
    d3d::D3DShader* FindShader(int32_t id) override {
        return id >= 0 && static_cast<size_t>(id) < shaders.size()
                   ? shaders[static_cast<size_t>(id)]
                   : nullptr;
    }
    int32_t Acquire(std::string_view name) override {
        if (name == missing) return kNoId;
        d3d::D3DShader* shader = CompileSampleShader(name);
        if (!shader) return kNoId;
        shaders.push_back(shader);
        const auto id = static_cast<int32_t>(shaders.size() - 1);
        Add(id);
        return id;
    }
    std::vector<d3d::D3DShader*> shaders;
    std::string missing;
};

class FakeAuxLibrary : public BindingLibrary, public CountingLibrary {
public:
    void AddRef(int32_t id) override { Add(id); }
    void Release(int32_t id) override { Drop(id); }
};

class DeviceLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        d3d::D3DPresentParameters parameters;
        ASSERT_EQ(d3d::Direct3D_CreateDevice(0, 0, nullptr, 0, &parameters, &device_), d3d::kOk);
        layer_ = std::make_unique<RenderDevice>(
            device_, DeviceLibraries{&textures_, &vertexShaders_, &pixelShaders_, &aux_});
    }
    void TearDown() override {
        layer_->ReleaseBoundResources();
        layer_->ReleaseBuiltInShaders();
        layer_.reset();
        d3d::D3DDevice_Release(device_);
    }
    d3d::DeviceState& state() { return device_->state; }

    d3d::D3DDevice* device_ = nullptr;
    FakeTextureLibrary textures_;
    FakeShaderLibrary vertexShaders_;
    FakeShaderLibrary pixelShaders_;
    FakeAuxLibrary aux_;
    std::unique_ptr<RenderDevice> layer_;
};

}  // namespace game::testing
