// A vertex and pixel shader pair in the game's shader-model-3 style, compiled
// at run time and drawn by the device.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "device_fixture.h"
#include "platform/d3d/gpu_ranges.h"
#include "platform/d3dx/shader_compiler.h"
#include "tests/support/game_style_shaders.h"

namespace d3d::testing {
namespace {

constexpr const char* kVertexSource = test_support::kGameStyleVertexShader;

constexpr char kPixelSource[] = R"(
sampler2D Diffuse : register(s0);
float4 Scale : register(c0);
float4 main(float4 color : COLOR0, float2 uv : TEXCOORD0) : COLOR0 {
    return tex2D(Diffuse, uv) * color * Scale;
}
)";

D3DShader* Compile(const char* source, const char* profile) {
    d3dx::D3DXBuffer* code = nullptr;
    d3dx::D3DXBuffer* errors = nullptr;
    const int32_t result =
        d3dx::D3DXCompileShader(source, static_cast<uint32_t>(std::strlen(source)), nullptr,
                                nullptr, "main", profile, 0, &code, &errors, nullptr);
    if (errors) {
        ADD_FAILURE() << static_cast<const char*>(errors->GetBufferPointer());
        errors->Release();
    }
    if (result != kOk || !code) return nullptr;
    D3DShader* shader = profile[0] == 'v' ? CreateGpuShaderB(code->GetBufferPointer())
                                          : CreateGpuShaderA(code->GetBufferPointer());
    code->Release();
    return shader;
}

class ShaderPairTest : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        vs_ = Compile(kVertexSource, "vs_3_0");
        ps_ = Compile(kPixelSource, "ps_3_0");
        ASSERT_NE(vs_, nullptr);
        ASSERT_NE(ps_, nullptr);
        ASSERT_EQ(D3DDevice_CreateTexture(device_, 2, 2, 1, 0, kFormatA8R8G8B8, 0, &texture_), kOk);
        const uint32_t texels[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
        std::memcpy(texture_->texels, texels, sizeof(texels));
        D3DDevice_InvalidateGpuRange(device_, texture_->texels, sizeof(texels), 0);
        D3DDevice_SetVertexShader(device_, vs_);
        D3DDevice_SetPixelShader(device_, ps_);
        D3DDevice_SetTexture(device_, 0, texture_);
        D3DDevice_SetSamplerState_MinFilter(device_, 0, kFilterPoint);
        D3DDevice_SetSamplerState_MagFilter(device_, 0, kFilterPoint);
        // Row-vector matrix: scale by a half, then move by (0.25, 0.25);
        // register r holds column r, as the game uploads its transform.
        const float m[4][4] = {
            {0.5f, 0, 0, 0}, {0, 0.5f, 0, 0}, {0, 0, 1, 0}, {0.25f, 0.25f, 0, 1}};
        float columns[16];
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) columns[r * 4 + c] = m[c][r];
        }
        D3DDevice_SetShaderConstantsF(device_, 0, columns, 4, uint64_t{1} << 63);
        const float tint[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        D3DDevice_SetShaderConstantsF(device_, 4, tint, 1, uint64_t{1} << 62);
        const float scale[4] = {1.0f, 0.5f, 1.0f, 1.0f};
        D3DDevice_SetShaderConstantsF(device_, kVertexConstantRegisters, scale, 1, 0);
    }
    void TearDown() override {
        if (device_) {
            D3DDevice_SetVertexShader(device_, nullptr);
            D3DDevice_SetPixelShader(device_, nullptr);
            D3DDevice_SetTexture(device_, 0, nullptr);
        }
        if (vs_) D3DResource_Release(vs_);
        if (ps_) D3DResource_Release(ps_);
        if (texture_) D3DResource_Release(texture_);
        DeviceTest::TearDown();
    }

    D3DShader* vs_ = nullptr;
    D3DShader* ps_ = nullptr;
    D3DTexture* texture_ = nullptr;
};

TEST_F(ShaderPairTest, TransformsTintsAndSamples) {
    ClearTo(0xFF000000);
    DrawQuad(-1.0f, 1.0f, 1.0f, -1.0f);
    const Picture picture = PresentAndRead();
    // The quad covers clip x -0.25..0.75 and y -0.25..0.75: pixels 24..56 across,
    // rows 8..40 from the top; the pixel constant halves green.
    const auto at = [&](uint32_t x, uint32_t y) { return picture.At(x, y); };
    EXPECT_EQ(at(28, 12)[0], 255);                                // red texel, top left
    EXPECT_NEAR(at(52, 12)[1], 128, 1);                           // green texel, halved
    EXPECT_EQ(at(28, 36)[2], 255);                                // blue texel, bottom left
    EXPECT_EQ(at(20, 12)[0] + at(20, 12)[1] + at(20, 12)[2], 0);  // left of the quad
    EXPECT_EQ(at(28, 44)[0] + at(28, 44)[1] + at(28, 44)[2], 0);  // below the quad
    ExpectGolden(picture, "shader_pair");
}

TEST_F(ShaderPairTest, AlphaTestAppliesToShaderOutput) {
    ClearTo(0xFF000000);
    D3DDevice_SetRenderState_AlphaTestEnable(device_, 1);
    D3DDevice_SetRenderState_AlphaFunc(device_, kCmpLess);
    D3DDevice_SetRenderState_AlphaRef(device_, 0x80);  // the opaque output fails
    DrawQuad(-1.0f, 1.0f, 1.0f, -1.0f);
    const Picture picture = PresentAndRead();
    EXPECT_EQ(picture.At(28, 12)[0], 0);
}

TEST_F(ShaderPairTest, SamplerRegistersReadTheirOwnStage) {
    // Red and blue from stage 0, green from stage 1.
    constexpr char kTwoStages[] = R"(
sampler2D First : register(s0);
sampler2D Second : register(s1);
float4 main(float4 color : COLOR0, float2 uv : TEXCOORD0) : COLOR0 {
    float4 a = tex2D(First, uv);
    return float4(a.r, tex2D(Second, uv).g, a.b, 1.0);
}
)";
    D3DShader* ps = Compile(kTwoStages, "ps_3_0");
    ASSERT_NE(ps, nullptr);
    D3DTexture* yellow = nullptr;
    ASSERT_EQ(D3DDevice_CreateTexture(device_, 1, 1, 1, 0, kFormatA8R8G8B8, 0, &yellow), kOk);
    *reinterpret_cast<uint32_t*>(yellow->texels) = 0xFFFFFF00;
    D3DDevice_InvalidateGpuRange(device_, yellow->texels, 4, 0);
    D3DDevice_SetPixelShader(device_, ps);
    D3DDevice_SetTexture(device_, 1, yellow);  // uploaded after stage 0 is bound
    ClearTo(0xFF000000);
    DrawQuad(-1.0f, 1.0f, 1.0f, -1.0f);
    const Picture picture = PresentAndRead();
    const struct {
        uint32_t x, y;
        uint8_t r, g, b;
    } cases[] = {{28, 12, 255, 255, 0}, {52, 12, 0, 255, 0}, {28, 36, 0, 255, 255}};
    for (const auto& c : cases) {
        const auto got = picture.At(c.x, c.y);
        EXPECT_EQ(got[0], c.r) << c.x << "," << c.y;
        EXPECT_EQ(got[1], c.g) << c.x << "," << c.y;
        EXPECT_EQ(got[2], c.b) << c.x << "," << c.y;
    }
    D3DDevice_SetTexture(device_, 1, nullptr);
    D3DDevice_SetPixelShader(device_, ps_);
    D3DResource_Release(yellow);
    D3DResource_Release(ps);
}

}  // namespace
}  // namespace d3d::testing
