// Shaders compiled from source files read through the FileSystem: every
// sample shader, the device layer's built-ins, failures; effect templates
// and auxiliary resources.
#include "game/render/shaders/shader_libraries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/engine/files/resource_constants.h"
#include "game/render/device/render_device.h"
#include "game/render/shaders/aux_resource.h"
#include "game/render/shaders/effect_template.h"
#include "platform/d3d/device.h"
#include "platform/d3d/shader.h"
#include "tests/game/engine/files/file_system_fixture.h"

namespace game::testing {
namespace {

std::vector<PackageWriterEntry> SampleShaders() {
    std::vector<PackageWriterEntry> entries;
    for (const auto& file : std::filesystem::directory_iterator(KIV_SAMPLE_SHADERS_DIR)) {
        std::ifstream in(file.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        entries.push_back({file.path().filename().string(), text.str()});
    }
    return entries;
}

std::string AuxBlob(uint32_t bodySize) {
    std::string out;
    for (uint32_t v : {kBlobMagic, kBlobTypeWordA[kAuxResourceKind],
                       kBlobTypeWordB[kAuxResourceKind], bodySize, 0u, 0u, 0u, 0u}) {
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(v >> shift));
    }
    out.append(bodySize, 'x');
    return out;
}

class ShaderLibrariesTest : public FileSystemFixture {
protected:
    void Start(std::vector<PackageWriterEntry> entries) {
        WriteGamePackage("shaders.pak", entries);
        StartFileSystem();
        ASSERT_TRUE(pixel_.Init());
        ASSERT_TRUE(vertex_.Init());
    }
    PixelShaderLibrary pixel_{this};
    VertexShaderLibrary vertex_{this};
};

TEST_F(ShaderLibrariesTest, EverySampleShaderCompiles) {
    const std::vector<PackageWriterEntry> samples = SampleShaders();
    ASSERT_GE(samples.size(), 14u);
    Start(samples);
    for (const PackageWriterEntry& sample : samples) {
        const std::string& name = sample.name;
        const bool isPixel = name.find("_ps") != std::string::npos;
        HandleTable& library = isPixel ? static_cast<HandleTable&>(pixel_) : vertex_;
        const int32_t id = library.Acquire(name.c_str(), false);
        ASSERT_NE(id, -1) << name;
        const auto* shader = static_cast<ShaderResource*>(library.Get(id));
        ASSERT_NE(shader->shader(), nullptr) << name;
        EXPECT_EQ(shader->shader()->stage,
                  isPixel ? d3d::ShaderStage::kPixel : d3d::ShaderStage::kVertex)
            << name;
        EXPECT_TRUE(shader->loaded()) << name;
        EXPECT_EQ(shader->GetBlobType(), isPixel ? kPixelShaderKind : kVertexShaderKind);
        library.Release(id);
    }
}

TEST_F(ShaderLibrariesTest, TheDeviceLayerLoadsItsBuiltInsFromTheLibraries) {
    Start(SampleShaders());
    d3d::D3DDevice* device = nullptr;
    d3d::D3DPresentParameters parameters;
    ASSERT_EQ(d3d::Direct3D_CreateDevice(0, 0, nullptr, 0, &parameters, &device), d3d::kOk);
    {
        RenderDevice layer(device, DeviceLibraries{nullptr, &vertex_, &pixel_, nullptr});
        ASSERT_TRUE(layer.LoadBuiltInShaders());
        const int32_t textured = pixel_.Find("builtin_ps_textured.hlsl");
        ASSERT_NE(textured, -1);
        EXPECT_NE(pixel_.FindShader(textured), nullptr);
        EXPECT_EQ(pixel_.FindShader(-1), nullptr);
        layer.SetShaderSet(1);
        layer.ReleaseBoundResources();
        layer.ReleaseBuiltInShaders();
        EXPECT_EQ(pixel_.Get(textured), nullptr) << "the layer held the only references";
    }
    d3d::D3DDevice_Release(device);
}

TEST_F(ShaderLibrariesTest, SourcesThatDoNotCompileLeaveNothing) {
    // 33 bytes: read into a 64-byte buffer, compiled as 33.
    const std::string good = "float4 main():COLOR0{return 1;}\n ";
    ASSERT_EQ(good.size(), 33u);
    Start({{"good.hlsl", good},
           {"broken.hlsl", "float4 main( : COLOR0 {"},
           {"empty.hlsl", ""},
           {"vertex_only.hlsl", "float4 main(float4 p : POSITION) : POSITION { return p; }"}});
    const int32_t id = pixel_.Acquire("good.hlsl", false);
    ASSERT_NE(id, -1);
    EXPECT_NE(pixel_.FindShader(id), nullptr);
    for (const char* name : {"broken.hlsl", "empty.hlsl", "missing.hlsl"}) {
        EXPECT_EQ(pixel_.Acquire(name, false), -1) << name;
        EXPECT_EQ(vertex_.Acquire(name, false), -1) << name;
    }
    const int32_t vertex = vertex_.Acquire(std::string_view("vertex_only"));
    EXPECT_NE(vertex, -1) << "the device's name form";
    EXPECT_EQ(vertex_.Find("vertex_only.hlsl"), vertex);
    EXPECT_EQ(pixel_.entryCount(), 1u);
    pixel_.Release(id);
    vertex_.Release(vertex);
}

TEST_F(ShaderLibrariesTest, EffectTemplatesAnswerNoTemplateYet) {
    Start({{"spark.fx", "Effect {\n Template {\n  *Rate 2\n }\n}\n"},
           {"noblock.fx", "Other {\n}\n"}});
    for (const char* name : {"spark.fx", "noblock.fx", "missing.fx"}) {
        auto* effect = new EffectTemplate(this, nullptr, false);
        EXPECT_FALSE(effect->Load(name)) << name;
        EXPECT_FALSE(effect->loaded()) << name;
        EXPECT_EQ(effect->templateRoot(), nullptr) << name;
        EXPECT_EQ(effect->name(), name);
        effect->Release();
    }
}

TEST_F(ShaderLibrariesTest, AuxResourcesAreLoadedBlobs) {
    Start({{"table.aux", AuxBlob(64)}, {"empty.aux", AuxBlob(0)}});
    AuxResourceLibrary library(this);
    ASSERT_TRUE(library.Init());
    const int32_t id = library.Acquire("table.aux", false);
    ASSERT_NE(id, -1);
    auto* aux = static_cast<AuxResource*>(library.Get(id));
    EXPECT_EQ(aux->size(), 64u);
    EXPECT_EQ(aux->words(), (std::array<uint32_t, 4>{}));
    EXPECT_EQ(library.Acquire("empty.aux", false), -1) << "no data range";
    BindingLibrary* bindings = &library;
    bindings->AddRef(id);
    EXPECT_EQ(library.Release(id), 1);
    bindings->Release(id);
    EXPECT_EQ(library.Get(id), nullptr);
}

}  // namespace
}  // namespace game::testing
