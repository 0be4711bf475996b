#include "platform/d3d/resource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/d3d/format.h"
#include "platform/d3d/shader.h"

namespace d3d {
namespace {

struct HeaderCase {
    uint32_t width, height, levels, format;
    uint32_t want_levels, want_pitch, want_size;
};

class TextureHeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(TextureHeaderTest, DescribesTheLinearLayout) {
    const HeaderCase& c = GetParam();
    alignas(8) uint8_t space[kTextureHeaderSize];
    auto* header = new (space) D3DTexture;
    uint32_t base_size = 123, mip_size = 123;
    XGSetTextureHeader(c.width, c.height, c.levels, 4, c.format, 0, 0, 0xFFFFFFFF, 0, header,
                       &base_size, &mip_size);
    EXPECT_EQ(header->levels, c.want_levels);
    EXPECT_EQ(header->pitch, c.want_pitch);
    EXPECT_EQ(base_size, c.want_size);
    EXPECT_EQ(mip_size, 0u);
    EXPECT_EQ(header->common & kResourceLibraryMade, 0u);
    uint8_t texels[4];
    XGOffsetResourceAddress(header, texels);
    EXPECT_EQ(header->texels, texels);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, TextureHeaderTest,
    testing::Values(HeaderCase{100, 60, 1, kFormatA8R8G8B8, 1, 400, 24000},
                    HeaderCase{100, 60, 0, kFormatLinA8R8G8B8, 7, 400, 24000},  // full chain
                    HeaderCase{8, 8, 9, kFormatL8, 4, 8, 64},                   // capped chain
                    HeaderCase{6, 5, 1, kFormatDXT1, 1, 16, 32},
                    HeaderCase{8, 8, 1, kFormatDXT5, 1, 32, 64},
                    HeaderCase{4, 4, 1, kFormatA8L8, 1, 8, 32},
                    HeaderCase{4, 2, 1, kFormatD24S8, 1, 12, 24},
                    HeaderCase{4, 4, 1, 0x12345678, 0, 0, 0},       // unknown format
                    HeaderCase{0, 4, 1, kFormatA8R8G8B8, 0, 0, 0},  // empty
                    HeaderCase{kMaxTextureDimension + 1, 1, 1, kFormatL8, 0, 0, 0}));

TEST(ResourceTest, SurfaceLevelKeepsItsTextureAlive) {
    D3DTexture* texture = nullptr;
    ASSERT_EQ(D3DDevice_CreateTexture(nullptr, 3, 2, 1, 0, kFormatX8R8G8B8, 0, &texture), kOk);
    ASSERT_NE(texture->texels, nullptr);
    EXPECT_NE(texture->common & kResourceLibraryMade, 0u);
    D3DSurface* surface = D3DTexture_GetSurfaceLevel(texture, 0);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(D3DTexture_GetSurfaceLevel(texture, 1), nullptr);
    EXPECT_EQ(D3DResource_Release(texture), 1u);  // the surface still holds it
    surface->texels[surface->pitch + 11] = 0xAB;  // last byte of the second row
    EXPECT_EQ(D3DResource_Release(surface), 0u);  // frees both (the sanitizer checks)
}

TEST(ResourceTest, GameOwnedHeaderIsNeverFreedAndRefusesBadCreation) {
    D3DTexture header;
    std::vector<uint8_t> texels(16);
    XGSetTextureHeader(2, 2, 1, 4, kFormatA8R8G8B8, 0, 0, 0, 0, &header, nullptr, nullptr);
    XGOffsetResourceAddress(&header, texels.data());
    D3DSurface* surface = D3DTexture_GetSurfaceLevel(&header, 0);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->texels, texels.data());
    D3DResource_Release(surface);
    EXPECT_EQ(header.reference_count.load(), 1u);
    EXPECT_EQ(D3DResource_Release(&header), 0u);  // stack object: must not be deleted

    D3DTexture* texture = reinterpret_cast<D3DTexture*>(1);
    EXPECT_EQ(D3DDevice_CreateTexture(nullptr, 0, 4, 1, 0, kFormatL8, 0, &texture),
              kErrorInvalidCall);
    EXPECT_EQ(texture, nullptr);
    const uint32_t params[4] = {};
    EXPECT_EQ(D3DDevice_CreateResourceB(16, 16, 0x1, 0, params), nullptr);
    D3DSurface* target = D3DDevice_CreateResourceB(16, 8, kFormatA8R8G8B8, 0, params);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->texels, nullptr);
    EXPECT_EQ(D3DResource_Release(target), 0u);
}

std::vector<uint8_t> Blob(ShaderStage stage, const char* glsl) {
    ShaderBlobHeader header;
    header.stage = stage;
    header.source_size = static_cast<uint32_t>(std::strlen(glsl));
    header.constant_registers = 5;
    header.sampler_mask = 9;
    std::vector<uint8_t> bytes(sizeof(header) + header.source_size + 1);
    std::memcpy(bytes.data(), &header, sizeof(header));
    std::memcpy(bytes.data() + sizeof(header), glsl, header.source_size);
    return bytes;
}

TEST(ResourceTest, ShaderCreationChecksTheStage) {
    const auto pixel = Blob(ShaderStage::kPixel, "void main() {}");
    EXPECT_EQ(CreateGpuShaderB(pixel.data()), nullptr);
    D3DShader* shader = CreateGpuShaderA(pixel.data());
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->glsl, "void main() {}");
    EXPECT_EQ(shader->constant_registers, 5u);
    EXPECT_EQ(shader->sampler_mask, 9u);
    EXPECT_EQ(shader->common & kResourceTypeMask, kResourceTypePixelShader);
    EXPECT_EQ(D3DResource_Release(shader), 0u);

    auto garbage = pixel;
    garbage[0] ^= 0xFF;
    EXPECT_EQ(CreateGpuShaderA(garbage.data()), nullptr);
    EXPECT_EQ(CreateGpuShaderA(nullptr), nullptr);
}

}  // namespace
}  // namespace d3d
