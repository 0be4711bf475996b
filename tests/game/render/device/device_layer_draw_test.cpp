// Quads drawn through the device layer on a real OpenGL device (skipped
// without a display): the built-in shaders of shader sets 0, 1 and 5, the
// culling modes, the blend pairs and the depth state.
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
    void Quad(float x0, float y0, float x1, float y1, uint32_t colour, float z = 0.5f) {
        const Vertex v[6] = {
            {x0, y0, z, colour, 0.25f, 0.5f, 0.75f, 0.5f},
            {x1, y0, z, colour, 0.25f, 0.5f, 0.75f, 0.5f},
            {x1, y1, z, colour, 0.25f, 0.5f, 0.75f, 0.5f},
            {x0, y0, z, colour, 0.25f, 0.5f, 0.75f, 0.5f},
            {x1, y1, z, colour, 0.25f, 0.5f, 0.75f, 0.5f},
            {x0, y1, z, colour, 0.25f, 0.5f, 0.75f, 0.5f},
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

struct BlendCase {
    const char* name;
    int32_t src;
    int32_t dst;
    uint32_t rgb;  // the half-transparent red quad over the blue frame
};

TEST_F(DeviceLayerDrawTest, BlendPairsMixTheQuadWithTheFrame) {
    // Factors 2 and 3 name the other operand's colour: the frame's as a
    // source factor, the quad's as a destination factor.
    const BlendCase cases[] = {
        {"opaque (1, 0)", 1, 0, 0xFF0000},
        {"additive (1, 1)", 1, 1, 0xFF00FF},
        {"by alpha (4, 5)", 4, 5, 0x800080},
        {"frame kept (0, 1)", 0, 1, 0x0000FF},
        {"quad times frame (2, 0)", 2, 0, 0x000000},
        {"frame times quad (0, 2)", 0, 2, 0x000000},
        {"frame times inverse quad (0, 3)", 0, 3, 0x0000FF},
        {"quad times inverse frame, plus frame (3, 1)", 3, 1, 0xFF00FF},
        {"by the frame's alpha (6, 7)", 6, 7, 0xFF0000},
    };
    layer_->SetCullModeCached(kCullModeNone);
    layer_->SetDepthStateCached(false, false, kDepthCompareDefault);
    layer_->SetTexture(0, 1);
    layer_->RebindShaderSet(0);
    for (const BlendCase& c : cases) {
        ClearTo(0xFF0000FF);
        layer_->SetBlendFactors(c.src, c.dst);
        Quad(-1.0f, -1.0f, 1.0f, 1.0f, 0x80FFFFFF);  // the red texel at half alpha
        const d3d::testing::Picture picture = PresentAndRead();
        ExpectPixel(picture, d3d::testing::kSide / 2, d3d::testing::kSide / 2, c.rgb, c.name);
    }
}

TEST_F(DeviceLayerDrawTest, TheDepthTestKeepsTheNearerQuadOnlyWhileOn) {
    layer_->SetCullModeCached(kCullModeNone);
    layer_->SetBlendFactors(1, 0);
    layer_->RebindShaderSet(0);
    for (const bool test : {true, false}) {
        ClearTo(0xFF000000);
        layer_->SetDepthStateCached(test, true, kDepthCompareDefault);
        layer_->SetTexture(0, 1);
        Quad(-1.0f, -1.0f, 1.0f, 1.0f, 0xFFFFFFFF, 0.2f);  // near, red
        layer_->SetTexture(0, 2);
        Quad(-1.0f, -1.0f, 1.0f, 1.0f, 0xFFFFFFFF, 0.8f);  // far, blue
        const d3d::testing::Picture picture = PresentAndRead();
        ExpectPixel(picture, d3d::testing::kSide / 2, d3d::testing::kSide / 2, test ? kRed : kBlue,
                    test ? "depth test on" : "depth test off");
    }
}

}  // namespace
}  // namespace game::testing
