// Quads drawn through the device layer with the built-in shaders of shader
// sets 0, 1 and 5 on a real OpenGL device (skipped without a display).
#include <gtest/gtest.h>

#include <cstring>

#include "device_fixture.h"
#include "device_layer_fixture.h"
#include "platform/d3d/gpu_ranges.h"

namespace game::testing {
namespace {

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kTransparent = 0x00FFFFFF;
constexpr uint32_t kFormat = kVertexPosition | kVertexColour | 0x30;  // two coordinate pairs

struct Vertex {
    float x, y, z;
    uint32_t colour;
    float u0, v0, u1, v1;
};

class DeviceLayerDrawTest : public d3d::testing::DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        layer_ = std::make_unique<RenderDevice>(
            device_, DeviceLibraries{&textures_, &vertexShaders_, &pixelShaders_, nullptr});
        ASSERT_TRUE(layer_->LoadBuiltInShaders());
        AddTexture(1, {kRed, kGreen});
        AddTexture(2, {kBlue, kBlue});
        AddTexture(3, {kTransparent, kTransparent});
        layer_->SetFrameCopyTexture(2);
        layer_->SetVertexFormat(kFormat);
        layer_->SetProjection(Matrix4::Identity(), 1, 1.0f, 100.0f);
    }
    void TearDown() override {
        if (layer_) {
            layer_->ReleaseBoundResources();
            layer_->ReleaseBuiltInShaders();
        }
        layer_.reset();
        DeviceTest::TearDown();
        for (d3d::D3DTexture* texture : made_) d3d::D3DResource_Release(texture);
    }
    // Two texels side by side, sampled at their nearest texel.
    void AddTexture(int32_t id, std::array<uint32_t, 2> texels) {
        d3d::D3DTexture* texture = nullptr;
        ASSERT_EQ(
            d3d::D3DDevice_CreateTexture(device_, 2, 1, 1, 0, d3d::kFormatA8R8G8B8, 0, &texture),
            d3d::kOk);
        std::memcpy(texture->texels, texels.data(), sizeof(texels));
        d3d::D3DDevice_InvalidateGpuRange(device_, texture->texels, sizeof(texels), 0);
        textures_.textures[id] = TextureBinding{texture, 0, 0, 0};
        made_.push_back(texture);
    }
    // uv0 on the left texel, uv1 on the right one.
    void Quad(float x0, float y0, float x1, float y1, uint32_t colour) {
        const Vertex v[6] = {
            {x0, y0, 0.5f, colour, 0.25f, 0.5f, 0.75f, 0.5f},
            {x1, y0, 0.5f, colour, 0.25f, 0.5f, 0.75f, 0.5f},
            {x1, y1, 0.5f, colour, 0.25f, 0.5f, 0.75f, 0.5f},
            {x0, y0, 0.5f, colour, 0.25f, 0.5f, 0.75f, 0.5f},
            {x1, y1, 0.5f, colour, 0.25f, 0.5f, 0.75f, 0.5f},
            {x0, y1, 0.5f, colour, 0.25f, 0.5f, 0.75f, 0.5f},
        };
        layer_->DrawPrimitives(kPrimitiveTriangleList, v, 6);
    }

    FakeTextureLibrary textures_;
    FakeShaderLibrary vertexShaders_;
    FakeShaderLibrary pixelShaders_;
    std::unique_ptr<RenderDevice> layer_;
    std::vector<d3d::D3DTexture*> made_;
};

void ExpectPixel(const d3d::testing::Picture& picture, uint32_t x, uint32_t y, uint32_t argb,
                 const char* what) {
    const auto p = picture.At(x, y);
    const uint8_t want[3] = {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                             static_cast<uint8_t>(argb)};
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(p[static_cast<size_t>(c)], want[c], 8) << what << " channel " << c;
}

TEST_F(DeviceLayerDrawTest, ShaderSetsZeroOneAndFive) {
    ClearTo(0xFF000000);
    layer_->SetCullModeCached(kCullModeNone);
    layer_->SetTexture(0, 1);
    layer_->SetShaderSet(0);  // the cache says 0: nothing bound yet
    layer_->RebindShaderSet(0);
    Quad(-1.0f, 0.0f, 0.0f, 1.0f, 0xFFFFFFFF);  // top left: uv0, the red texel
    layer_->SetShaderSet(1);
    Quad(0.0f, 0.0f, 1.0f, 1.0f, 0xFFFFFFFF);  // top right: uv1, the green texel
    layer_->SetTexture(0, 3);
    layer_->SetShaderSet(5);  // a transparent texel shows the frame copy
    Quad(-1.0f, -1.0f, 1.0f, 0.0f, 0xFFFFFFFF);
    const d3d::testing::Picture picture = PresentAndRead();
    ExpectPixel(picture, d3d::testing::kSide / 4, d3d::testing::kSide / 4, kRed, "set 0");
    ExpectPixel(picture, 3 * d3d::testing::kSide / 4, d3d::testing::kSide / 4, kGreen, "set 1");
    ExpectPixel(picture, d3d::testing::kSide / 2, 3 * d3d::testing::kSide / 4, kBlue, "set 5");
}

TEST_F(DeviceLayerDrawTest, CullModesTwoAndSevenDropTheSameWinding) {
    layer_->SetTexture(0, 1);
    layer_->RebindShaderSet(0);
    for (int32_t mode : {2, 7}) {
        ClearTo(0xFF000000);
        layer_->SetCullModeCached(0);
        layer_->SetCullModeCached(mode);
        Quad(-1.0f, -1.0f, 0.0f, 1.0f, 0xFFFFFFFF);  // one winding
        Quad(1.0f, -1.0f, 0.0f, 1.0f, 0xFFFFFFFF);   // the other
        const d3d::testing::Picture picture = PresentAndRead();
        const auto left = picture.At(d3d::testing::kSide / 4, d3d::testing::kSide / 2);
        const auto right = picture.At(3 * d3d::testing::kSide / 4, d3d::testing::kSide / 2);
        EXPECT_NE(left[0] > 128, right[0] > 128) << "cull mode " << mode;
    }
}

}  // namespace
}  // namespace game::testing
