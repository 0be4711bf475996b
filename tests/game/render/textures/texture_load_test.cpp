// Textures filled by name through the game's FileSystem: the packed form
// before the image forms, image files with their settings document, and
// blank textures.
#include <gtest/gtest.h>

#include <cstring>

#include "game/render/textures/texture_resource.h"
#include "platform/d3d/d3d_constants.h"
#include "platform/d3d/resource.h"
#include "tests/game/engine/files/file_system_fixture.h"
#include "tests/game/render/textures/texture_files.h"
#include "tests/platform/d3dx/image_writers.h"

namespace game::testing {
namespace {

std::string Bytes(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// RGB bytes of one colour.
std::vector<uint8_t> Solid(uint32_t width, uint32_t height, uint32_t rgb) {
    std::vector<uint8_t> out;
    for (uint32_t i = 0; i < width * height; ++i) {
        out.insert(out.end(), {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                               static_cast<uint8_t>(rgb)});
    }
    return out;
}

std::string Png(uint32_t width, uint32_t height, uint32_t rgb = 0x336699) {
    return Bytes(d3dx::testing_support::WritePng(width, height, false, Solid(width, height, rgb)));
}

// A DXT1 DDS file of side x side with `levels` mip levels (0: none given).
std::string Dxt1Dds(uint32_t side, uint32_t levels) {
    d3dx::testing_support::DdsSpec spec;
    spec.width = side;
    spec.height = side;
    spec.pf_flags = 0x4;
    spec.four_cc = 0x31545844;  // "DXT1"
    spec.mip_count = levels;
    uint32_t bytes = 0;
    for (uint32_t s = side, l = 0; l < std::max(levels, 1u); ++l, s = std::max(s / 2, 1u))
        bytes += std::max(s / 4, 1u) * std::max(s / 4, 1u) * 8;
    return Bytes(d3dx::testing_support::WriteDds(spec, std::vector<uint8_t>(bytes, 0x11)));
}

class TextureLoadTest : public FileSystemFixture {
protected:
    void Start(const std::vector<PackageWriterEntry>& entries) {
        WriteGamePackage("textures.pak", entries);
        StartFileSystem();
        texture_ = new TextureResource(nullptr, nullptr, false);
    }
    void TearDown() override {
        if (texture_ != nullptr) texture_->Release();
    }
    TextureResource* texture_ = nullptr;
};

TEST_F(TextureLoadTest, PackedFormWinsAndKeepsTheRequestedName) {
    EngineTextureFields fields;
    fields.flags = 0;
    Start({{"wall.etx", EngineTextureFile(fields, CountingTexels(32))}, {"wall.png", Png(8, 8)}});
    ASSERT_TRUE(texture_->Load("wall.png"));
    EXPECT_EQ(texture_->name(), "wall.png");
    EXPECT_EQ(texture_->width(), 4u) << "the engine file's size, not the image's";
    EXPECT_EQ(texture_->flags() & kTextureFlagImageFile, 0u);
    EXPECT_TRUE(texture_->loaded());
}

TEST_F(TextureLoadTest, ImageFileSizesAreRaisedToStepsOf32) {
    Start({{"wall.png", Png(100, 60)}});
    ASSERT_TRUE(texture_->Load("wall.xyz"));  // any three characters are swapped
    EXPECT_EQ(texture_->width(), 100u);
    EXPECT_EQ(texture_->height(), 60u);
    EXPECT_EQ(texture_->dataSize(), 32768u);
    EXPECT_EQ(texture_->pixelFormat(), 15u);  // PNG without alpha: X8R8G8B8
    EXPECT_EQ(texture_->flags(), kTextureFlagImageFile);
    EXPECT_EQ(texture_->minFilter(), 1u);
    EXPECT_EQ(texture_->magFilter(), 1u);
    EXPECT_EQ(texture_->addressMode(), 1u);
    // Decoded straight into the texture's memory, rows at the header's pitch.
    const uint8_t* texels = texture_->data();
    const uint32_t pitch = texture_->header()->pitch;
    uint32_t last = 0;
    std::memcpy(&last, texels + 59 * pitch + 99 * 4, 4);
    EXPECT_EQ(last & 0xFFFFFF, 0x336699u);
}

TEST_F(TextureLoadTest, ImageFormsInTheirOrder) {
    Start({{"a.jpg", Bytes(d3dx::testing_support::WriteJpeg(8, 8, Solid(8, 8, 0xFFFFFF)))},
           {"b.dds", Dxt1Dds(8, 0)},
           {"b.jpg", Png(8, 8)}});
    ASSERT_TRUE(texture_->Load("a.png"));
    EXPECT_EQ(texture_->pixelFormat(), 15u);
    ASSERT_TRUE(texture_->Load("b.png"));
    EXPECT_EQ(texture_->pixelFormat(), 16u) << "the DDS comes before the JPEG";
    EXPECT_EQ(texture_->dataSize(), 32u * 32u * 4u / 8u);
}

TEST_F(TextureLoadTest, RefusedImagesAndNames) {
    Start({{"mips.dds", Dxt1Dds(8, 4)}, {"junk.png", "not a picture"}, {"xpng", Png(4, 4)}});
    for (const char* name : {"mips.dds", "junk.png", "gone.png", "a.p", "", "ab"}) {
        EXPECT_FALSE(texture_->Load(name)) << name;
        EXPECT_FALSE(texture_->loaded()) << name;
        EXPECT_EQ(texture_->data(), nullptr) << name;
    }
    EXPECT_FALSE(texture_->Load(nullptr));
    EXPECT_TRUE(texture_->Load("xabc"));  // four characters: "x" and the swapped extension
}

struct SettingsCase {
    const char* name;
    const char* document;
    uint32_t flags;
    uint32_t minFilter;
    uint32_t addressMode;
};

class TextureSettingsTest : public TextureLoadTest,
                            public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(TextureSettingsTest, SettingsDocumentSetsMipAndClamp) {
    std::vector<PackageWriterEntry> entries{{"wall.png", Png(8, 8)}};
    if (GetParam().document != nullptr) entries.push_back({"wall.txs", GetParam().document});
    Start(entries);
    ASSERT_TRUE(texture_->Load("wall.png"));
    EXPECT_EQ(texture_->flags(), GetParam().flags);
    EXPECT_EQ(texture_->minFilter(), GetParam().minFilter);
    EXPECT_EQ(texture_->addressMode(), GetParam().addressMode);
    EXPECT_EQ(texture_->header()->levels > 1, (GetParam().flags & 1) != 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextureSettingsTest,
    ::testing::Values(SettingsCase{"none", nullptr, 2, 1, 1},
                      SettingsCase{"mip", "*TextureMip 1\n*TextureClamp 0\n", 3, 5, 1},
                      SettingsCase{"clamp", "*TextureMip 0\n*TextureClamp 1\n", 2, 1, 0},
                      SettingsCase{"both", "*TextureMip 7\n*TextureClamp 2\n", 3, 5, 0},
                      SettingsCase{"other_keys", "*Other 1\n", 2, 1, 1}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return info.param.name; });

}  // namespace
}  // namespace game::testing
