// Pictures drawn by the device on Mesa's OpenGL, compared with checked-in
// golden images; spot checks beside them pin down what each picture must show.
#include <gtest/gtest.h>

#include <cstring>

#include "device_fixture.h"
#include "platform/d3d/gpu_ranges.h"
#include "platform/d3dx/d3dx_constants.h"
#include "platform/d3dx/image_file.h"
#include "tests/platform/d3dx/image_writers.h"

namespace d3d::testing {
namespace {

using Rgba = std::array<uint8_t, 4>;

bool Near(Rgba a, Rgba b, int tolerance) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(int{a[i]} - int{b[i]}) > tolerance) return false;
    }
    return true;
}

#define EXPECT_PIXEL(picture, x, y, r, g, b, tol)                                              \
    do {                                                                                       \
        const Rgba got = (picture).At(x, y);                                                   \
        EXPECT_TRUE(Near(got, Rgba{r, g, b, 0}, tol))                                          \
            << "pixel (" << (x) << ", " << (y) << ") is " << int{got[0]} << "," << int{got[1]} \
            << "," << int{got[2]} << " not " << (r) << "," << (g) << "," << (b);               \
    } while (false)

// A texture the device owns, filled with 0xAARRGGBB words.
D3DTexture* MakeTexture(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb) {
    D3DTexture* texture = nullptr;
    EXPECT_EQ(D3DDevice_CreateTexture(nullptr, width, height, 1, 0, kFormatA8R8G8B8, 0, &texture),
              kOk);
    std::memcpy(texture->texels, argb.data(), argb.size() * 4);
    D3DDevice_InvalidateGpuRange(nullptr, texture->texels, width * height * 4, 0);
    return texture;
}

void UsePointSampling(D3DDevice* device) {
    D3DDevice_SetSamplerState_MinFilter(device, 0, kFilterPoint);
    D3DDevice_SetSamplerState_MagFilter(device, 0, kFilterPoint);
    D3DDevice_SetSamplerState_AddressU(device, 0, kAddressClamp);
    D3DDevice_SetSamplerState_AddressV(device, 0, kAddressClamp);
}

TEST_F(DeviceTest, BlendModes) {
    struct Case {
        bool enable;
        uint32_t src, dst;
    };
    const Case cases[] = {
        {false, kBlendOne, kBlendZero},        {true, kBlendSrcAlpha, kBlendInvSrcAlpha},
        {true, kBlendOne, kBlendOne},          {true, kBlendDestColor, kBlendZero},
        {true, kBlendZero, kBlendInvSrcColor},
    };
    ClearTo(0xFF406080);
    D3DDevice_SetRenderState_ZEnable(device_, 0);
    const float width = 2.0f / std::size(cases);
    for (size_t i = 0; i < std::size(cases); ++i) {
        D3DDevice_SetRenderState_AlphaBlendEnable(device_, cases[i].enable);
        D3DDevice_SetRenderState_SrcBlend(device_, cases[i].src);
        D3DDevice_SetRenderState_DestBlend(device_, cases[i].dst);
        const float x0 = -1.0f + width * static_cast<float>(i);
        const ColorVertex v[3] = {{x0, 0.8f, 0.5f, 0x80FF2000},
                                  {x0 + width, 0.8f, 0.5f, 0x80FF2000},
                                  {x0, -0.8f, 0.5f, 0x80FF2000}};
        D3DDevice_SetFVF(device_, kColorFvf);
        D3DDevice_DrawVerticesUP(device_, kPrimitiveTriangleList, 3, v, sizeof(ColorVertex));
    }
    const Picture picture = PresentAndRead();
    EXPECT_PIXEL(picture, 2, 16, 255, 32, 0, 2);      // unblended source
    EXPECT_PIXEL(picture, 14, 16, 160, 64, 64, 3);    // half source, half destination
    EXPECT_PIXEL(picture, 27, 16, 255, 128, 128, 2);  // sum, saturated
    EXPECT_PIXEL(picture, 40, 16, 64, 12, 0, 3);      // source x destination
    EXPECT_PIXEL(picture, 53, 16, 0, 84, 128, 3);     // destination x (1 - source)
    EXPECT_PIXEL(picture, 60, 60, 64, 96, 128, 1);    // untouched
    ExpectGolden(picture, "blend_modes");
}

enum class ImageKind { kPng, kDds, kJpeg };

// An 8x8 image of four 4x4 quadrants: red, green / blue, white.
std::vector<uint8_t> QuadrantImage(ImageKind kind) {
    const uint8_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    std::vector<uint8_t> rgb;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const auto& c = colours[(y / 4) * 2 + x / 4];
            rgb.insert(rgb.end(), c, c + 3);
        }
    }
    using namespace d3dx::testing_support;
    switch (kind) {
        case ImageKind::kPng:
            return WritePng(8, 8, false, rgb);
        case ImageKind::kJpeg:
            return WriteJpeg(8, 8, rgb);
        case ImageKind::kDds: {
            // One solid DXT1 block per quadrant: colour0 in 5:6:5, colour1 0, indices 0.
            const uint16_t solid[4] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
            std::vector<uint8_t> blocks;
            for (uint16_t c : solid) {
                const uint8_t block[8] = {uint8_t(c), uint8_t(c >> 8), 0, 0, 0, 0, 0, 0};
                blocks.insert(blocks.end(), block, block + 8);
            }
            DdsSpec spec;
            spec.width = spec.height = 8;
            spec.pf_flags = 0x4;
            spec.four_cc = 0x31545844;  // "DXT1"
            return WriteDds(spec, blocks);
        }
    }
    return {};
}

class TexturedQuadTest : public DeviceTest,
                         public ::testing::WithParamInterface<std::pair<ImageKind, const char*>> {};

TEST_P(TexturedQuadTest, DrawsTheImageUpright) {
    const std::vector<uint8_t> file = QuadrantImage(GetParam().first);
    D3DTexture* texture = nullptr;
    ASSERT_EQ(
        d3dx::D3DXCreateTextureFromFileInMemoryEx(
            device_, file.data(), static_cast<uint32_t>(file.size()), 0, 0, 1, 0,
            d3dx::kFormatUnknown, 0, d3dx::kDefault, d3dx::kDefault, 0, nullptr, nullptr, &texture),
        kOk);
    ClearTo(0xFF000000);
    UsePointSampling(device_);
    D3DDevice_SetTexture(device_, 0, texture);
    DrawQuad(-0.75f, 0.75f, 0.75f, -0.75f);
    const Picture picture = PresentAndRead();
    // JPEG's colour subsampling softens the colours; the others are exact.
    const int tol = GetParam().first == ImageKind::kJpeg ? 60 : 2;
    EXPECT_PIXEL(picture, 14, 14, 255, 0, 0, tol);
    EXPECT_PIXEL(picture, 50, 14, 0, 255, 0, tol);
    EXPECT_PIXEL(picture, 14, 50, 0, 0, 255, tol);
    EXPECT_PIXEL(picture, 50, 50, 255, 255, 255, tol);
    EXPECT_PIXEL(picture, 2, 2, 0, 0, 0, 0);
    ExpectGolden(picture, std::string("textured_") + GetParam().second);
    D3DDevice_SetTexture(device_, 0, nullptr);
    D3DResource_Release(texture);
}

INSTANTIATE_TEST_SUITE_P(Files, TexturedQuadTest,
                         ::testing::Values(std::make_pair(ImageKind::kPng, "png"),
                                           std::make_pair(ImageKind::kDds, "dxt1"),
                                           std::make_pair(ImageKind::kJpeg, "jpeg")),
                         [](const auto& info) { return std::string(info.param.second); });

TEST_F(DeviceTest, AlphaTestDiscardsBelowTheReference) {
    std::vector<uint32_t> ramp;
    for (uint32_t x = 0; x < 8; ++x) ramp.push_back((x * 32u + 16u) << 24 | 0x00FFFF00u);
    D3DTexture* texture = MakeTexture(8, 1, ramp);
    ClearTo(0xFF0000FF);
    UsePointSampling(device_);
    D3DDevice_SetTexture(device_, 0, texture);
    D3DDevice_SetRenderState_AlphaTestEnable(device_, 1);
    D3DDevice_SetRenderState_AlphaFunc(device_, kCmpGreaterEqual);
    D3DDevice_SetRenderState_AlphaRef(device_, 0x80);
    DrawQuad(-1.0f, 1.0f, 1.0f, -1.0f);
    const Picture picture = PresentAndRead();
    EXPECT_PIXEL(picture, 28, 32, 0, 0, 255, 0);    // alpha 112: discarded
    EXPECT_PIXEL(picture, 36, 32, 255, 255, 0, 0);  // alpha 144: kept
    ExpectGolden(picture, "alpha_test");
    D3DDevice_SetTexture(device_, 0, nullptr);
    D3DResource_Release(texture);
}

TEST_F(DeviceTest, CullModesDropTheirWinding) {
    ClearTo(0xFF000000);
    D3DDevice_SetFVF(device_, kColorFvf);
    const uint32_t modes[] = {kCullNone, kCullClockwise, kCullCounterClockwise};
    for (int i = 0; i < 3; ++i) {
        D3DDevice_SetRenderState_CullMode(device_, modes[i]);
        const float x0 = -1.0f + 0.66f * static_cast<float>(i);
        const float x1 = x0 + 0.6f;
        // Top: clockwise on screen (top-left, top-right, bottom-left), red.
        // Bottom: counter-clockwise (top-left, bottom-left, top-right), green.
        const ColorVertex v[6] = {
            {x0, 0.9f, 0.5f, 0xFFFF0000},  {x1, 0.9f, 0.5f, 0xFFFF0000},
            {x0, 0.1f, 0.5f, 0xFFFF0000},  {x0, -0.1f, 0.5f, 0xFF00FF00},
            {x0, -0.9f, 0.5f, 0xFF00FF00}, {x1, -0.1f, 0.5f, 0xFF00FF00},
        };
        D3DDevice_DrawVerticesUP(device_, kPrimitiveTriangleList, 6, v, sizeof(ColorVertex));
    }
    const Picture picture = PresentAndRead();
    const uint32_t columns[] = {4, 25, 46};
    const bool red_shown[] = {true, false, true};
    const bool green_shown[] = {true, true, false};
    for (int i = 0; i < 3; ++i) {
        const Rgba top = picture.At(columns[i], 10);
        const Rgba bottom = picture.At(columns[i], 36);
        EXPECT_EQ(top[0] == 255, red_shown[i]) << "column " << i;
        EXPECT_EQ(bottom[1] == 255, green_shown[i]) << "column " << i;
    }
    ExpectGolden(picture, "cull_modes");
}

TEST_F(DeviceTest, LineList) {
    ClearTo(0xFF000000);
    D3DDevice_SetFVF(device_, kColorFvf);
    // Pixel centres: clip = -1 + (2p + 1) / 64.
    const auto c = [](int p) { return -1.0f + (2.0f * static_cast<float>(p) + 1.0f) / 64.0f; };
    const ColorVertex v[6] = {
        {c(4), -c(10), 0.5f, 0xFFFF0000},  {c(60), -c(10), 0.5f, 0xFFFF0000},
        {c(20), -c(4), 0.5f, 0xFF00FF00},  {c(20), -c(60), 0.5f, 0xFF00FF00},
        {c(30), -c(30), 0.5f, 0xFFFFFFFF}, {c(58), -c(58), 0.5f, 0xFFFFFFFF},
    };
    D3DDevice_DrawVerticesUP(device_, kPrimitiveLineList, 6, v, sizeof(ColorVertex));
    const Picture picture = PresentAndRead();
    EXPECT_PIXEL(picture, 40, 10, 255, 0, 0, 0);
    EXPECT_PIXEL(picture, 20, 40, 0, 255, 0, 0);
    EXPECT_PIXEL(picture, 44, 44, 255, 255, 255, 0);
    EXPECT_PIXEL(picture, 40, 20, 0, 0, 0, 0);
    ExpectGolden(picture, "line_list");
}

TEST_F(DeviceTest, ResolveCopiesIntoATextureThatIsThenDrawn) {
    ClearTo(0xFF0000FF);
    D3DDevice_SetFVF(device_, kColorFvf);
    const ColorVertex v[3] = {{-1.0f, 1.0f, 0.5f, 0xFFFF0000},
                              {0.0f, 1.0f, 0.5f, 0xFFFFFF00},
                              {-1.0f, 0.0f, 0.5f, 0xFFFF0000}};
    D3DDevice_DrawVerticesUP(device_, kPrimitiveTriangleList, 3, v, sizeof(ColorVertex));
    D3DDevice_SetFVF(device_, kTexFvf);  // draws what is batched
    const std::vector<uint8_t> before = ReadBackBuffer();

    D3DTexture* texture = nullptr;
    ASSERT_EQ(D3DDevice_CreateTexture(device_, 32, 32, 1, 0, kFormatA8R8G8B8, 0, &texture), kOk);
    const D3DRect source{0, 0, 32, 32};
    const D3DVector4 green{0.0f, 1.0f, 0.0f, 1.0f};
    ASSERT_EQ(D3DDevice_Resolve(device_, kResolveClearRenderTarget | kResolveClearDepthStencil,
                                &source, texture, nullptr, 0, 0, &green, 1.0f, 0, nullptr),
              kOk);
    UsePointSampling(device_);
    D3DDevice_SetTexture(device_, 0, texture);
    DrawQuad(0.0f, 0.0f, 1.0f, -1.0f);  // the bottom-right quadrant
    const Picture picture = PresentAndRead();
    EXPECT_PIXEL(picture, 4, 4, 0, 255, 0, 0);  // cleared after the copy
    for (uint32_t y = 0; y < 32; ++y) {
        for (uint32_t x = 0; x < 32; ++x) {
            const uint8_t* was = &before[(y * kSide + x) * 4];
            const Rgba now = picture.At(32 + x, 32 + y);
            ASSERT_TRUE(Near(now, Rgba{was[0], was[1], was[2], 0}, 0))
                << "texel (" << x << ", " << y << ")";
        }
    }
    ExpectGolden(picture, "resolve");
    D3DDevice_SetTexture(device_, 0, nullptr);
    D3DResource_Release(texture);
}

TEST_F(DeviceTest, SamplerAddressModes) {
    D3DTexture* texture = MakeTexture(2, 1, {0xFFFF0000, 0xFF00FF00});
    D3DDevice_SetTexture(device_, 0, texture);
    D3DDevice_SetSamplerState_MinFilter(device_, 0, kFilterPoint);
    D3DDevice_SetSamplerState_MagFilter(device_, 0, kFilterPoint);
    D3DDevice_SetFVF(device_, kTexFvf);
    // u runs from -1 to 2 across the picture; the six sixths show the texture
    // (red, green) as each address mode repeats it.
    const struct {
        uint32_t mode;
        const char* sixths;
    } cases[] = {
        {kAddressWrap, "RGRGRG"},
        {kAddressMirror, "GRRGGR"},
        {kAddressClamp, "RRRGGG"},
    };
    const uint32_t columns[6] = {5, 16, 26, 37, 48, 58};
    for (const auto& c : cases) {
        D3DDevice_SetSamplerState_AddressU(device_, 0, c.mode);
        D3DDevice_SetSamplerState_AddressV(device_, 0, c.mode);
        D3DDevice_SetSamplerState_AddressW(device_, 0, c.mode);
        const uint32_t white = 0xFFFFFFFF;
        const TexVertex v[6] = {
            {-1, 1, 0.5f, white, -1, 0.5f},  {1, 1, 0.5f, white, 2, 0.5f},
            {-1, -1, 0.5f, white, -1, 0.5f}, {1, 1, 0.5f, white, 2, 0.5f},
            {1, -1, 0.5f, white, 2, 0.5f},   {-1, -1, 0.5f, white, -1, 0.5f},
        };
        ClearTo(0xFF000000);
        D3DDevice_DrawVerticesUP(device_, kPrimitiveTriangleList, 6, v, sizeof(TexVertex));
        const Picture picture = PresentAndRead();
        for (int i = 0; i < 6; ++i) {
            const bool red = c.sixths[i] == 'R';
            const Rgba got = picture.At(columns[i], 32);
            EXPECT_TRUE(Near(got, red ? Rgba{255, 0, 0, 0} : Rgba{0, 255, 0, 0}, 0))
                << "mode " << c.mode << ", sixth " << i;
        }
    }
    D3DDevice_SetTexture(device_, 0, nullptr);
    D3DResource_Release(texture);
}

TEST_F(DeviceTest, MipFilterPointUsesTheSmallerLevels) {
    // A 4x4 black and white checkerboard with a full chain: every smaller
    // level is grey, level 0 sampled at a point is black or white.
    D3DTexture* texture = nullptr;
    ASSERT_EQ(D3DDevice_CreateTexture(device_, 4, 4, 0, 0, kFormatA8R8G8B8, 0, &texture), kOk);
    ASSERT_GT(texture->levels, 1u);
    auto* texels = reinterpret_cast<uint32_t*>(texture->texels);
    for (uint32_t i = 0; i < 16; ++i) texels[i] = ((i % 4 + i / 4) % 2) ? 0xFFFFFFFF : 0xFF000000;
    D3DDevice_InvalidateGpuRange(device_, texture->texels, 64, 0);
    D3DDevice_SetTexture(device_, 0, texture);
    D3DDevice_SetSamplerState_MinFilter(device_, 0, kFilterPoint);
    D3DDevice_SetSamplerState_MagFilter(device_, 0, kFilterPoint);
    const struct {
        uint32_t mip_filter;
        bool grey;
    } cases[] = {{kMipFilterPoint, true}, {kMipFilterLinear, true}, {2, false}};
    for (const auto& c : cases) {
        D3DDevice_SetSamplerState_MipFilter(device_, 0, c.mip_filter);
        ClearTo(0xFF0000FF);
        // Pixels 10 and 11 across and down: two pixels show four texels.
        DrawQuad(-0.6875f, 0.6875f, -0.625f, 0.625f);
        const Picture picture = PresentAndRead();
        const Rgba got = picture.At(10, 10);
        const bool grey = got[0] > 64 && got[0] < 192;
        EXPECT_EQ(grey, c.grey) << "mip filter " << c.mip_filter << " gave " << int{got[0]};
        EXPECT_EQ(got[2], got[0]) << "the quad must cover the pixel";
    }
    D3DDevice_SetTexture(device_, 0, nullptr);
    D3DResource_Release(texture);
}

TEST_F(DeviceTest, TextureTexelsAreUploadedAgainOnlyAfterInvalidation) {
    D3DTexture* texture = MakeTexture(1, 1, {0xFFFF0000});
    ClearTo(0xFF000000);
    D3DDevice_SetTexture(device_, 0, texture);
    DrawQuad(-1.0f, 1.0f, 1.0f, -1.0f);
    EXPECT_PIXEL(PresentAndRead(), 8, 8, 255, 0, 0, 0);

    *reinterpret_cast<uint32_t*>(texture->texels) = 0xFF00FF00;
    DrawQuad(-1.0f, 1.0f, 1.0f, -1.0f);
    EXPECT_PIXEL(PresentAndRead(), 8, 8, 255, 0, 0, 0);  // not yet invalidated

    D3DDevice_InvalidateGpuRange(device_, texture->texels, 4, 0);
    DrawQuad(-1.0f, 1.0f, 1.0f, -1.0f);
    EXPECT_PIXEL(PresentAndRead(), 8, 8, 0, 255, 0, 0);
    D3DDevice_SetTexture(device_, 0, nullptr);
    D3DResource_Release(texture);
}

}  // namespace
}  // namespace d3d::testing
