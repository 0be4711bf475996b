#include "platform/d3dx/image_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "image_writers.h"
#include "platform/d3d/d3d_constants.h"
#include "platform/d3d/gpu_ranges.h"
#include "platform/d3dx/d3dx_constants.h"

namespace d3dx {
namespace {

using namespace testing_support;

constexpr uint32_t kFourCC = 0x4;
constexpr uint32_t kRgb = 0x40;
constexpr uint32_t kAlphaPixels = 0x1;
constexpr uint32_t kLuminance = 0x20000;

uint32_t Code(const char (&s)[5]) {
    return uint32_t(uint8_t(s[0])) | uint32_t(uint8_t(s[1])) << 8 | uint32_t(uint8_t(s[2])) << 16 |
           uint32_t(uint8_t(s[3])) << 24;
}

uint32_t TexelAt(const DecodedImage& image, uint32_t index) {
    uint32_t word;
    std::memcpy(&word, image.texels.data() + 4 * index, 4);
    return word;
}

struct DdsCase {
    const char* name;
    DdsSpec spec;
    std::vector<uint8_t> texels;
    uint32_t want_format;
    std::vector<uint8_t> want_texels;  // decoded layout
};

class DdsTest : public testing::TestWithParam<DdsCase> {};

TEST_P(DdsTest, DecodesIntoTheLinearLayout) {
    const DdsCase& c = GetParam();
    const auto file = WriteDds(c.spec, c.texels);
    D3DXImageInfo info;
    ASSERT_EQ(D3DXGetImageInfoFromFileInMemory(file.data(), uint32_t(file.size()), &info), kOk);
    EXPECT_EQ(info.Format, c.want_format);
    EXPECT_EQ(info.ImageFileFormat, kImageFileDds);
    EXPECT_EQ(info.MipLevels, 1u);
    DecodedImage image;
    ASSERT_EQ(DecodeImage(file, image), kOk);
    EXPECT_EQ(image.texels, c.want_texels);
}

std::vector<uint8_t> Repeat(std::vector<uint8_t> unit, size_t times) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < times; ++i) out.insert(out.end(), unit.begin(), unit.end());
    return out;
}

const std::vector<uint8_t> kBlock8 = {1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<uint8_t> kBlock16 = Repeat(kBlock8, 2);

INSTANTIATE_TEST_SUITE_P(
    Forms, DdsTest,
    testing::Values(
        DdsCase{"dxt1",
                {6, 6, kFourCC, Code("DXT1")},
                Repeat(kBlock8, 4),
                d3d::kFormatDXT1,
                Repeat(kBlock8, 4)},
        DdsCase{"dxt3", {4, 4, kFourCC, Code("DXT3")}, kBlock16, d3d::kFormatDXT3, kBlock16},
        DdsCase{"dxt2", {4, 4, kFourCC, Code("DXT2")}, kBlock16, d3d::kFormatDXT3, kBlock16},
        DdsCase{"dxt5", {4, 4, kFourCC, Code("DXT5")}, kBlock16, d3d::kFormatDXT5, kBlock16},
        DdsCase{"argb32",
                {1, 1, kRgb | kAlphaPixels, 0, 32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}},
                {0x33, 0x22, 0x11, 0x80},
                d3d::kFormatA8R8G8B8,
                {0x33, 0x22, 0x11, 0x80}},
        // 24-bit BGR: alpha filled opaque.
        DdsCase{"rgb24",
                {1, 1, kRgb, 0, 24, {0xFF0000, 0xFF00, 0xFF, 0}},
                {0x33, 0x22, 0x11},
                d3d::kFormatX8R8G8B8,
                {0x33, 0x22, 0x11, 0xFF}},
        // 16-bit 565 white expands to full intensity.
        DdsCase{"rgb565",
                {1, 1, kRgb, 0, 16, {0xF800, 0x07E0, 0x1F, 0}},
                {0xFF, 0xFF},
                d3d::kFormatX8R8G8B8,
                {0xFF, 0xFF, 0xFF, 0xFF}},
        DdsCase{"l8", {2, 1, kLuminance, 0, 8, {0xFF, 0, 0, 0}}, {7, 9}, d3d::kFormatL8, {7, 9}},
        // A channel as wide as the word still scales to full intensity.
        DdsCase{"l32",
                {1, 1, kLuminance, 0, 32, {0xFFFFFFFF, 0, 0, 0}},
                {0xFF, 0xFF, 0xFF, 0xFF},
                d3d::kFormatX8R8G8B8,
                {0xFF, 0xFF, 0xFF, 0xFF}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageFileTest, PngAndJpegDecodeToArgbWords) {
    const auto png = WritePng(2, 1, true, {255, 0, 0, 128, 0, 0, 255, 255});
    DecodedImage image;
    ASSERT_EQ(DecodeImage(png, image), kOk);
    EXPECT_EQ(image.info.Format, d3d::kFormatA8R8G8B8);
    EXPECT_EQ(image.info.ImageFileFormat, kImageFilePng);
    EXPECT_EQ(TexelAt(image, 0), 0x80FF0000u);
    EXPECT_EQ(TexelAt(image, 1), 0xFF0000FFu);

    D3DXImageInfo info;
    const auto rgb_png = WritePng(3, 2, false, std::vector<uint8_t>(18, 40));
    ASSERT_EQ(D3DXGetImageInfoFromFileInMemory(rgb_png.data(), uint32_t(rgb_png.size()), &info),
              kOk);
    EXPECT_EQ(info.Format, d3d::kFormatX8R8G8B8);
    EXPECT_EQ(info.Width, 3u);

    const auto jpeg = WriteJpeg(16, 8, Repeat({200, 100, 50}, 16 * 8));
    ASSERT_EQ(DecodeImage(jpeg, image), kOk);
    EXPECT_EQ(image.info.Format, d3d::kFormatX8R8G8B8);
    EXPECT_EQ(image.info.ImageFileFormat, kImageFileJpg);
    const uint32_t texel = TexelAt(image, 5);
    EXPECT_EQ(texel >> 24, 0xFFu);
    EXPECT_NEAR(double((texel >> 16) & 0xFF), 200, 3);
    EXPECT_NEAR(double((texel >> 8) & 0xFF), 100, 3);
    EXPECT_NEAR(double(texel & 0xFF), 50, 3);
}

// Sets a PNG's size in its header and repairs the header's checksum.
std::vector<uint8_t> PngWithSize(std::vector<uint8_t> png, uint32_t width, uint32_t height) {
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = uint8_t(width >> (24 - 8 * i));
        png[20 + i] = uint8_t(height >> (24 - 8 * i));
    }
    const uint32_t crc = uint32_t(crc32(0, png.data() + 12, 17));
    for (int i = 0; i < 4; ++i) png[29 + i] = uint8_t(crc >> (24 - 8 * i));
    return png;
}

std::vector<uint8_t> JpegWithSize(std::vector<uint8_t> jpeg, uint16_t width, uint16_t height) {
    for (size_t i = 2; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = uint8_t(height >> 8);
            jpeg[i + 6] = uint8_t(height);
            jpeg[i + 7] = uint8_t(width >> 8);
            jpeg[i + 8] = uint8_t(width);
            break;
        }
    }
    return jpeg;
}

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t keep) {
    bytes.resize(keep);
    return bytes;
}

TEST(ImageFileTest, BadFilesFailWithInvalidData) {
    const auto dxt1 = WriteDds({8, 8, kFourCC, Code("DXT1")}, Repeat(kBlock8, 4));
    const auto png = WritePng(4, 4, true, std::vector<uint8_t>(64, 9));
    const auto jpeg = WriteJpeg(16, 16, std::vector<uint8_t>(16 * 16 * 3, 90));
    const struct {
        const char* name;
        std::vector<uint8_t> file;
    } cases[] = {
        {"unknown magic", {'G', 'I', 'F', '8', '9', 'a', 0, 0}},
        {"dds header cut", Cut(dxt1, 100)},
        {"dds texels cut", Cut(dxt1, dxt1.size() - 1)},
        {"dds absurd size", WriteDds({65536, 65536, kFourCC, Code("DXT1")}, Repeat(kBlock8, 4))},
        {"dds over the pixel cap", WriteDds({8192, 8192, kFourCC, Code("DXT1")}, {})},
        {"dds zero width", WriteDds({0, 4, kFourCC, Code("DXT1")}, kBlock8)},
        {"dds unknown fourcc", WriteDds({4, 4, kFourCC, Code("ATI2")}, kBlock16)},
        {"dds odd bit count", WriteDds({1, 1, kRgb, 0, 12, {0xF00, 0xF0, 0xF, 0}}, {0, 0})},
        {"png cut", Cut(png, png.size() / 2)},
        {"png absurd size", PngWithSize(png, 1000000, 1000000)},
        {"png signature only", Cut(png, 8)},
        {"jpeg cut", Cut(jpeg, jpeg.size() / 2)},
        {"jpeg absurd size", JpegWithSize(jpeg, 60000, 60000)},
        {"jpeg marker only", {0xFF, 0xD8, 0xFF}},
    };
    for (const auto& c : cases) {
        DecodedImage image;
        EXPECT_EQ(DecodeImage(c.file, image), kErrorInvalidData) << c.name;
    }
    D3DXImageInfo info;
    EXPECT_EQ(D3DXGetImageInfoFromFileInMemory(nullptr, 4, &info), kErrorInvalidCall);
}

TEST(ImageFileTest, LoadSurfaceConvertsToTheSurfaceFormat) {
    const auto png =
        WritePng(2, 2, true, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 10, 20, 30, 40});
    d3d::D3DTexture* texture = nullptr;
    ASSERT_EQ(d3d::D3DDevice_CreateTexture(nullptr, 2, 2, 1, 0, d3d::kFormatA8B8G8R8, 0, &texture),
              kOk);
    d3d::D3DSurface* surface = d3d::D3DTexture_GetSurfaceLevel(texture, 0);
    const D3DXRect rect{0, 0, 2, 2};
    D3DXImageInfo info;
    d3d::GpuRangeTracker::Get().ClearAll();
    ASSERT_EQ(D3DXLoadSurfaceFromFileInMemory(surface, nullptr, &rect, png.data(),
                                              uint32_t(png.size()), &rect, kDefault, 0, &info),
              kOk);
    EXPECT_EQ(info.Width, 2u);
    uint32_t word;
    std::memcpy(&word, texture->texels + 12, 4);
    EXPECT_EQ(word, 0x281E140Au);  // 0xAABBGGRR
    // The device uploads the decoded texels again even if it drew the texture before.
    EXPECT_TRUE(d3d::GpuRangeTracker::Get().IsInvalidated(texture->texels + 12, 4));

    const D3DXRect too_big{0, 0, 3, 2};
    EXPECT_EQ(D3DXLoadSurfaceFromFileInMemory(surface, nullptr, &too_big, png.data(),
                                              uint32_t(png.size()), &too_big, kDefault, 0, nullptr),
              kErrorInvalidCall);
    d3d::D3DResource_Release(surface);
    d3d::D3DResource_Release(texture);

    // Blocks go only into a surface of the same form.
    const auto dds = WriteDds({4, 4, kFourCC, Code("DXT5")}, kBlock16);
    ASSERT_EQ(d3d::D3DDevice_CreateTexture(nullptr, 4, 4, 1, 0, d3d::kFormatDXT1, 0, &texture),
              kOk);
    surface = d3d::D3DTexture_GetSurfaceLevel(texture, 0);
    EXPECT_EQ(D3DXLoadSurfaceFromFileInMemory(surface, nullptr, nullptr, dds.data(),
                                              uint32_t(dds.size()), nullptr, kDefault, 0, nullptr),
              kErrorNotAvailable);
    d3d::D3DResource_Release(surface);
    d3d::D3DResource_Release(texture);
}

TEST(ImageFileTest, CreateTextureKeepsBlocksAndRefusesScaling) {
    const auto dds = WriteDds({8, 4, kFourCC, Code("DXT1")}, Repeat(kBlock8, 2));
    d3d::D3DTexture* texture = nullptr;
    D3DXImageInfo info;
    ASSERT_EQ(D3DXCreateTextureFromFileInMemoryEx(nullptr, dds.data(), uint32_t(dds.size()),
                                                  kDefault, kDefault, 1, 0, kFormatUnknown, 0,
                                                  kDefault, kDefault, 0, &info, nullptr, &texture),
              kOk);
    EXPECT_EQ(texture->format, d3d::kFormatDXT1);
    EXPECT_EQ(std::memcmp(texture->texels + 8, kBlock8.data(), 8), 0);
    d3d::D3DResource_Release(texture);

    EXPECT_EQ(D3DXCreateTextureFromFileInMemoryEx(nullptr, dds.data(), uint32_t(dds.size()), 16,
                                                  kDefault, 1, 0, kFormatUnknown, 0, kDefault,
                                                  kDefault, 0, nullptr, nullptr, &texture),
              kErrorNotAvailable);
    EXPECT_EQ(texture, nullptr);
}

}  // namespace
}  // namespace d3dx
