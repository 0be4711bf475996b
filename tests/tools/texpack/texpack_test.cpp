// What texpack writes reads back through the game's own readers: engine
// texture files through TextureResource::LoadEngineFile, settings documents
// through the document parser.
#include <gtest/gtest.h>

#include <cstring>

#include "game/engine/data/data_node.h"
#include "game/engine/files/resource_constants.h"
#include "game/render/textures/texture_resource.h"
#include "platform/d3d/d3d_constants.h"
#include "platform/d3d/resource.h"
#include "tests/game/render/textures/texture_files.h"
#include "tests/platform/d3dx/image_writers.h"
#include "tests/support/document_fixture.h"
#include "tests/support/temp_folder.h"
#include "tools/texpack/texpack_writer.h"

namespace {

using namespace wobblecrest::tools;

static_assert(kTexpackMagic == game::kBlobMagic);
static_assert(kTexpackTypeWordA == game::kBlobTypeWordA[game::kTextureKind]);
static_assert(kTexpackTypeWordB == game::kBlobTypeWordB[game::kTextureKind]);
static_assert(std::string_view(kTexpackMipKey) == game::kTextureSettingsMipKey);
static_assert(std::string_view(kTexpackClampKey) == game::kTextureSettingsClampKey);

class TexpackTest : public test_support::DocumentFixture {};

TEST_F(TexpackTest, EngineTextureReadsBackThroughTheGame) {
    // Two texels: opaque red, half-transparent blue.
    const std::vector<uint8_t> rgba{255, 0, 0, 255, 0, 0, 255, 128};
    const std::vector<uint8_t> png = d3dx::testing_support::WritePng(2, 1, true, rgba);
    test_support::TempFolder folder;
    const auto path = folder.Write(
        "in.png", std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> texels;
    std::string error;
    ASSERT_TRUE(ReadPngAsArgb(path.string(), width, height, texels, error)) << error;

    EngineTextureSpec spec;
    spec.width = width;
    spec.height = height;
    spec.addressMode = 0;
    spec.minFilter = 5;
    const std::string file = WriteEngineTexture(spec, texels);
    EXPECT_EQ(file.size(), kTexpackTexelOffset + 8u);

    auto* texture = new game::TextureResource(nullptr, nullptr, false);
    game::testing::MemoryFile stream(file);
    ASSERT_TRUE(texture->LoadEngineFile("in.etx", &stream));
    EXPECT_EQ(texture->width(), 2u);
    EXPECT_EQ(texture->height(), 1u);
    EXPECT_EQ(texture->addressMode(), 0u);
    EXPECT_EQ(texture->minFilter(), 5u);
    EXPECT_EQ(texture->header()->format, d3d::kFormatA8R8G8B8);
    uint32_t words[2] = {};
    std::memcpy(words, texture->data(), sizeof(words));
    EXPECT_EQ(words[0], 0xFFFF0000u);
    EXPECT_EQ(words[1], 0x800000FFu);
    texture->Release();
}

TEST_F(TexpackTest, SettingsDocumentReadsBack) {
    for (bool mip : {false, true}) {
        for (bool clamp : {false, true}) {
            const game::DataNodeRef root = Parse(WriteTextureSettings(mip, clamp));
            ASSERT_TRUE(root);
            EXPECT_EQ(root->GetInt(game::kTextureSettingsMipKey, -1), mip ? 1 : 0);
            EXPECT_EQ(root->GetInt(game::kTextureSettingsClampKey, -1), clamp ? 1 : 0);
        }
    }
}

}  // namespace
