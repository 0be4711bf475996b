// TextureResource on its own: the engine texture file, the lock range, the
// format tables, resizing and unloading.
#include "game/render/textures/texture_resource.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/d3d/d3d_constants.h"
#include "platform/d3d/resource.h"
#include "tests/game/engine/files/game_memory.h"
#include "tests/game/render/textures/texture_files.h"

namespace game::testing {
namespace {

class TextureResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(memory_.ready());
        texture_ = new TextureResource(nullptr, nullptr, false);
    }
    void TearDown() override { texture_->Release(); }

    bool LoadEngine(const std::string& bytes) {
        MemoryFile file(bytes);
        return texture_->LoadEngineFile("wall.etx", &file);
    }

    GameMemory memory_;
    TextureResource* texture_ = nullptr;
};

TEST_F(TextureResourceTest, EngineFileTexelsStartAtNinetySix) {
    const std::vector<uint8_t> texels = CountingTexels(32);
    EngineTextureFields fields;
    fields.flags = 0;
    fields.addressMode = 0;
    fields.minFilter = 5;
    const std::string bytes = EngineTextureFile(fields, texels);
    ASSERT_EQ(bytes.size(), 96u + 32u);
    ASSERT_TRUE(LoadEngine(bytes));
    EXPECT_TRUE(texture_->loaded());
    EXPECT_EQ(texture_->name(), "wall.etx");
    EXPECT_EQ(texture_->width(), 4u);
    EXPECT_EQ(texture_->height(), 2u);
    EXPECT_EQ(texture_->capacityWidth(), 4u);
    EXPECT_EQ(texture_->capacityHeight(), 2u);
    EXPECT_EQ(texture_->addressMode(), 0u);
    EXPECT_EQ(texture_->minFilter(), 5u);
    EXPECT_EQ(texture_->dataSize(), 32u);
    ASSERT_NE(texture_->data(), nullptr);
    EXPECT_EQ(std::memcmp(texture_->data(), texels.data(), texels.size()), 0);
    ASSERT_NE(texture_->header(), nullptr);
    EXPECT_EQ(texture_->header()->texels, texture_->data());
    EXPECT_EQ(texture_->header()->format, d3d::kFormatA8R8G8B8);
    EXPECT_EQ(texture_->header()->levels, 1u);
    EXPECT_EQ(texture_->surface(), nullptr);
}

TEST_F(TextureResourceTest, MipChainAndSurfaceFlags) {
    EngineTextureFields fields;
    fields.flags = kTextureFlagMipChain | kTextureFlagSurface;
    ASSERT_TRUE(LoadEngine(EngineTextureFile(fields, CountingTexels(32))));
    EXPECT_GT(texture_->header()->levels, 1u);  // level count 0: the full chain
    EXPECT_NE(texture_->surface(), nullptr);
    const uint32_t smaller[2] = {2, 2};
    EXPECT_FALSE(texture_->Resize(smaller)) << "textures with mips keep their size";
}

struct BadFile {
    const char* name;
    std::string bytes;
};

std::string Corrupt(size_t at, char value) {
    std::string bytes = EngineTextureFile({}, CountingTexels(32));
    bytes[at] = value;
    return bytes;
}

std::string WithFields(const EngineTextureFields& fields, uint32_t texels) {
    return EngineTextureFile(fields, CountingTexels(texels));
}

class EngineFileRefusalTest : public TextureResourceTest,
                              public ::testing::WithParamInterface<BadFile> {};

TEST_P(EngineFileRefusalTest, RefusedBeforeTexelsAreKept) {
    EXPECT_FALSE(LoadEngine(GetParam().bytes));
    EXPECT_FALSE(texture_->loaded());
    EXPECT_EQ(texture_->header(), nullptr);
}

EngineTextureFields Sized(uint32_t width, uint32_t height, uint32_t dataSize, uint32_t format = 6) {
    EngineTextureFields fields;
    fields.width = width;
    fields.height = height;
    fields.dataSize = dataSize;
    fields.pixelFormat = format;
    return fields;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EngineFileRefusalTest,
    ::testing::Values(BadFile{"magic", Corrupt(0, 'X')}, BadFile{"type", Corrupt(7, 0x01)},
                      BadFile{"length_not_multiple_of_32", Corrupt(15, 0x01)},
                      BadFile{"short_header", EngineTextureFile({}, {}).substr(0, 20)},
                      BadFile{"short_fields", EngineTextureFile({}, {}).substr(0, 60)},
                      BadFile{"short_padding", EngineTextureFile({}, {}).substr(0, 80)},
                      BadFile{"short_texels",
                              EngineTextureFile({}, CountingTexels(32)).substr(0, 120)},
                      // 4 x 2 ARGB texels need 32 bytes: a smaller size would let the
                      // device read past the data.
                      BadFile{"data_below_header", WithFields(Sized(4, 2, 16), 16)},
                      BadFile{"dxt_data_below_header", WithFields(Sized(16, 16, 64, 16), 64)},
                      BadFile{"data_beyond_file", WithFields(Sized(4, 2, 0x7FFFFFE0), 32)},
                      BadFile{"data_size_zero", WithFields(Sized(0, 0, 0), 0)}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

TEST_F(TextureResourceTest, LockRangeIsCheckedInSixtyFourBits) {
    ASSERT_TRUE(LoadEngine(EngineTextureFile({}, CountingTexels(32))));
    void* whole = texture_->Lock(0, 32);
    EXPECT_EQ(whole, texture_->data());
    EXPECT_EQ(texture_->lockSize(), 32u);
    texture_->Unlock();
    EXPECT_EQ(texture_->lockPointer(), nullptr);
    EXPECT_EQ(texture_->Lock(8, 24), texture_->data() + 8);
    texture_->Unlock();

    ASSERT_NE(texture_->Lock(4, 4), nullptr);
    EXPECT_EQ(texture_->Lock(1, 32), nullptr) << "one byte past the data";
    EXPECT_EQ(texture_->lockSize(), 4u) << "a refused lock keeps the old size";
    // In 32 bits the sum would wrap to 16 and pass.
    EXPECT_EQ(texture_->Lock(0xFFFFFFF0u, 0x20), nullptr);
}

TEST(PixelFormatTables, TripsThroughTheGpuCode) {
    EXPECT_EQ(PixelFormatToGpuFormat(17), PixelFormatToGpuFormat(18));
    EXPECT_EQ(GpuFormatToPixelFormat(PixelFormatToGpuFormat(17)), 18u);
    EXPECT_EQ(GpuFormatToPixelFormat(PixelFormatToGpuFormat(19)), 20u);
    EXPECT_EQ(GpuFormatToPixelFormat(PixelFormatToGpuFormat(8)), 6u);
    EXPECT_EQ(GpuFormatToPixelFormat(d3d::kFormatLinA8B8G8R8), 6u);
    EXPECT_EQ(GpuFormatToPixelFormat(d3d::kFormatLinX8B8G8R8), 15u);
    EXPECT_EQ(GpuFormatToPixelFormat(d3d::kFormatDXT1), 16u);
    EXPECT_EQ(GpuFormatToPixelFormat(0x12345678), 0u);
    for (uint32_t id : {0u, 1u, 3u, 21u, 0xFFFFFFFFu}) EXPECT_EQ(PixelFormatToGpuFormat(id), 0u);
    EXPECT_EQ(PixelFormatBitsPerPixel(12), 24u);
    EXPECT_EQ(PixelFormatBitsPerPixel(21), 0u);
    EXPECT_EQ(MipFilterFromMinFilter(3), 0u);
    EXPECT_EQ(MipFilterFromMinFilter(4), 1u);
    EXPECT_EQ(MipFilterFromMinFilter(9), 1u);
}

TEST_F(TextureResourceTest, ResizeStaysInsideTheCapacity) {
    ASSERT_TRUE(texture_->CreateBlank("blank", 40, 20, 6, 0));
    const uint32_t bigger[2] = {41, 20};
    EXPECT_FALSE(texture_->Resize(bigger));
    const uint32_t smaller[2] = {16, 8};
    ASSERT_TRUE(texture_->Resize(smaller));
    EXPECT_EQ(texture_->width(), 16u);
    EXPECT_EQ(texture_->header()->width, 16u);
    EXPECT_EQ(texture_->header()->levels, 1u);
    EXPECT_EQ(texture_->header()->texels, texture_->data());
    EXPECT_EQ(texture_->capacityWidth(), 40u);

    TextureResource* empty = new TextureResource(nullptr, nullptr, false);
    EXPECT_FALSE(empty->Resize(smaller)) << "no header";
    empty->Release();
}

TEST_F(TextureResourceTest, BlankTexturesAreLaidOutInStepsOf32) {
    ASSERT_TRUE(texture_->CreateBlank("blank", 100, 60, 6, kTextureFlagSurface));
    EXPECT_EQ(texture_->dataSize(), 128u * 64u * 4u);
    EXPECT_EQ(texture_->width(), 100u);
    EXPECT_EQ(texture_->capacityWidth(), 100u);
    EXPECT_NE(texture_->surface(), nullptr);
    EXPECT_EQ(texture_->addressMode(), 1u);
    EXPECT_TRUE(texture_->loaded());
    EXPECT_FALSE(texture_->CreateBlank("none", 8, 8, 0, 0)) << "a format without texels";
    EXPECT_FALSE(texture_->loaded());
}

TEST_F(TextureResourceTest, UnloadKeepsFiltersAndTag) {
    EngineTextureFields fields;
    fields.minFilter = 5;
    fields.magFilter = 0;
    fields.addressMode = 0;
    texture_->setDataTag(3);
    ASSERT_TRUE(LoadEngine(EngineTextureFile(fields, CountingTexels(32))));
    texture_->Unload();
    EXPECT_EQ(texture_->minFilter(), 5u);
    EXPECT_EQ(texture_->magFilter(), 0u);
    EXPECT_EQ(texture_->dataTag(), 3u);
    EXPECT_EQ(texture_->addressMode(), 1u);
    EXPECT_EQ(texture_->width(), kDefaultTextureSize.width);
    EXPECT_EQ(texture_->dataSize(), 0u);
    EXPECT_EQ(texture_->data(), nullptr);
    EXPECT_EQ(texture_->header(), nullptr);
    EXPECT_FALSE(texture_->loaded());
}

TEST_F(TextureResourceTest, CreateFromMemoryWithoutSourceKeepsTexels) {
    ASSERT_TRUE(texture_->CreateBlank("blank", 32, 1, 6, 0));
    auto* texels = static_cast<uint8_t*>(texture_->Lock(0, 4));
    ASSERT_NE(texels, nullptr);
    texels[0] = 0x5A;
    texture_->Unlock();
    ASSERT_TRUE(texture_->CreateFromMemory(nullptr));
    EXPECT_EQ(texture_->data()[0], 0x5A);
    const std::vector<uint8_t> source = CountingTexels(texture_->dataSize());
    ASSERT_TRUE(texture_->CreateFromMemory(source.data()));
    EXPECT_EQ(std::memcmp(texture_->data(), source.data(), source.size()), 0);
}

}  // namespace
}  // namespace game::testing
