// Frame data: reading a frame set, decoding its frames into a texture in each
// encoding, the refusals of the upload, bodies that claim more than they hold,
// the atlas frame rectangle, grid sheets cutting their texture, and the
// attach points of the companion file.
#include "game/render/animation_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "game/engine/resources/attach_point_table.h"
#include "game/render/animation_data_manager.h"
#include "game/render/textures/texture_manager.h"
#include "platform/xapi/byte_order.h"
#include "tests/game/engine/files/blob_writer.h"
#include "tests/game/engine/files/memory_file.h"
#include "tests/game/render/frame_set_writer.h"
#include "tests/game/render/renderer_fixture.h"
#include "tests/game/render/sheet_files.h"
#include "tools/game_archive/game_archive_writer.h"

namespace game::testing {
namespace {

constexpr uint32_t kArgb = 6;
constexpr uint32_t kXrgb = 15;

FrameSetSpec FourEncodings() {
    FrameSetSpec spec;
    spec.frames = {{2, 1, {0, 0}, LzTexels()},
                   {2, 1, {1, -1}, HuffmanTexels()},
                   {2, 1, {2, -2}, RunLengthTexels()},
                   {2, 1, {3, -3}, DifferenceTexels()}};
    return spec;
}

// Frames 4 to 7 each fail to upload.
FrameSetSpec BadFrames() {
    FrameSetSpec spec = FourEncodings();
    spec.frames.push_back({40, 1, {7, 8}, LzTexels()});                // wider than the texture
    spec.frames.push_back({2, 1, {0, 0}, LzTexels(), 4, 0xFFFFFFF0});  // outside the area
    spec.frames.push_back({2, 1, {0, 0}, RunLengthTexels().substr(0, 9)});  // cut short
    spec.frames.push_back({2, 1, {0, 0}, Bytes({0x10, 64, 0, 0, 0})});      // decodes past 2 x 1
    return spec;
}

struct ClaimCase {
    const char* what;
    std::string body;
};

std::string ClaimName(size_t i) { return "frames/claims" + std::to_string(i) + ".fst"; }

std::vector<ClaimCase> ClaimCases() {
    FrameSetSpec manyFrames = FourEncodings();
    manyFrames.claimedCount = 1000;
    FrameSetSpec bigArea = FourEncodings();
    bigArea.claimedPixelBytes = 1000;
    // 0x0AAAAAAB records of 24 bytes wrap to 8 bytes in 32 bits.
    FrameSetSpec wrapping;
    wrapping.frames = {{2, 1, {0, 0}, ""}};
    wrapping.claimedCount = 0x0AAAAAAB;
    wrapping.claimedPixelBytes = 0;
    // Bodies are padded to 32 bytes: the cuts are at multiples of 32.
    const std::string whole = FrameSetBody(FourEncodings());
    FrameSetSpec three = FourEncodings();
    three.frames.resize(3);
    return {
        {"frame count", FrameSetBody(manyFrames)},
        {"pixel area", FrameSetBody(bigArea)},
        {"wrapping table", FrameSetBody(wrapping)},
        {"cut in the records", whole.substr(0, 64)},
        {"cut before the area size", FrameSetBody(three).substr(0, 24 + 3 * 24)},
        {"cut in the area", whole.substr(0, 160)},
        {"empty", ""},
    };
}

class AnimationDataTest : public RendererTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(files_.ready());
        // The FileSystem reads packages: every file a test loads is in one.
        std::vector<wobblecrest::tools::GameArchiveEntry> entries;
        entries.emplace_back("frames/walk.fst", FrameSetFile(FrameSetBody(FourEncodings())));
        entries.emplace_back("frames/bad.fst", FrameSetFile(FrameSetBody(BadFrames())));
        const std::vector<ClaimCase> claims = ClaimCases();
        for (size_t i = 0; i < claims.size(); ++i)
            entries.emplace_back(ClaimName(i), FrameSetFile(claims[i].body));
        FrameSetSpec noRate = FourEncodings();
        noRate.frameRate = std::numeric_limits<float>::quiet_NaN();
        entries.emplace_back("frames/norate.fst", FrameSetFile(FrameSetBody(noRate)));
        // Grid sheets over one 256 x 128 texture, named as an image file
        // whose engine texture file stands in for it.
        entries.emplace_back("sheets/grid.etx", GridTexture(256, 128));
        entries.emplace_back("sheets/four.sat",
                             "*Texture sheets/grid.png *Columns 4 *Rows 2 *FrameRate 24 *Border 2");
        entries.emplace_back("sheets/four.sat.apt",
                             AttachPointFile({{"hand", {{5, 6}}}, {"root", {{10, 0}, {14, 0}}}}));
        entries.emplace_back("sheets/three.sat", "*Texture sheets/grid.png *Columns 3 *Rows 2");
        entries.emplace_back("sheets/mixed.sat", "*Texture sheets/grid.png *Columns 2");
        entries.emplace_back("sheets/plain.sat", "*Texture sheets/grid.png");
        entries.emplace_back("sheets/flat.sat", "*Texture sheets/grid.png *Columns 0 *Rows 2");
        entries.emplace_back("sheets/thin.sat", "*Texture sheets/grid.png *Columns 257");
        entries.emplace_back("sheets/short.sat", "*Texture sheets/grid.png *Rows 129");
        entries.emplace_back("sheets/notexture.sat", "*Texture sheets/none.png");
        entries.emplace_back("sheets/badpoints.sat", "*Texture sheets/grid.png");
        entries.emplace_back("sheets/badpoints.sat.apt", AttachPointFile({}).substr(0, 40));
        // Only the extension, or more after it: frame-set files.
        entries.emplace_back(".sat", FrameSetFile(FrameSetBody(FourEncodings())));
        entries.emplace_back("sheets/walk.sat.old", FrameSetFile(FrameSetBody(FourEncodings())));
        const std::string archive = wobblecrest::tools::BuildGameArchive(entries);
        std::ofstream(files_.game().path() /
                          (std::string("frames") + wobblecrest::tools::kGameArchiveExtension),
                      std::ios::binary)
            .write(archive.data(), static_cast<std::streamsize>(archive.size()));
        RendererTest::SetUp();
        ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
        r_ = Renderer::Get();
    }
    AnimationData* NewData() {
        return static_cast<AnimationData*>(r_->animationDataManager->Create(false));
    }
    std::vector<uint8_t> Texels(int32_t id, uint32_t count) {
        auto* p = static_cast<uint8_t*>(r_->textureManager->LockTexture(id, 0, count));
        std::vector<uint8_t> out(p, p + (p != nullptr ? count : 0));
        r_->textureManager->UnlockTexture(id);
        return out;
    }
    int32_t Blank(const char* name, uint32_t format, uint32_t flags = 0) {
        return r_->textureManager->AcquireBlank(name, 4, 4, format, flags, kTextureAcquireTag,
                                                false);
    }

    Renderer* r_ = nullptr;
};

TEST_F(AnimationDataTest, AFrameSetInEveryEncodingUploadsItsTexels) {
    AnimationData* data = NewData();
    ASSERT_TRUE(data->Load("frames/walk.fst"));
    EXPECT_EQ(data->loadState, AnimationData::kFrameSet);
    EXPECT_EQ(data->frameRate, 12.0f);
    EXPECT_EQ(data->frameWidth, 2u);
    EXPECT_EQ(data->frameHeight, 1u);
    EXPECT_EQ(data->pixelFormat, kArgb);
    EXPECT_EQ(data->extraWord, 0xABCD0123u);
    EXPECT_EQ(data->frameCount, 4u);
    const int32_t texture = Blank("slot", kArgb);
    ASSERT_NE(texture, -1);
    for (uint32_t frame = 0; frame < 4; ++frame) {
        // Dirty the texels so each frame must write all eight bytes.
        std::fill_n(static_cast<uint8_t*>(r_->textureManager->LockTexture(texture, 0, 8)), 8, 0xEE);
        r_->textureManager->UnlockTexture(texture);
        uint32_t size[2] = {};
        int32_t offset[2] = {};
        ASSERT_TRUE(data->UploadFrame(frame, texture, size, offset)) << frame;
        EXPECT_EQ(size[0], 2u);
        EXPECT_EQ(size[1], 1u);
        EXPECT_EQ(offset[0], static_cast<int32_t>(frame));
        EXPECT_EQ(offset[1], -static_cast<int32_t>(frame));
        EXPECT_EQ(r_->textureManager->GetTextureSize(texture)->width, 2u);
        EXPECT_EQ(Texels(texture, 8), kTwoTexels) << frame;
    }
    EXPECT_TRUE(data->UploadFrame(0, texture, nullptr, nullptr));
    r_->textureManager->Release(texture);
    data->Release();
}

TEST_F(AnimationDataTest, UploadRefusalsWriteNoTexelsButReportTheFrame) {
    AnimationData* data = NewData();
    ASSERT_TRUE(data->Load("frames/bad.fst"));
    const int32_t texture = Blank("slot", kArgb);
    const int32_t other = Blank("other", kXrgb);
    std::fill_n(static_cast<uint8_t*>(r_->textureManager->LockTexture(texture, 0, 8)), 8, 0xEE);
    r_->textureManager->UnlockTexture(texture);
    const std::vector<uint8_t> untouched(8, 0xEE);

    uint32_t size[2] = {};
    int32_t offset[2] = {};
    EXPECT_FALSE(data->UploadFrame(4, texture, size, offset));
    EXPECT_EQ(size[0], 40u);
    EXPECT_EQ(offset[1], 8);
    EXPECT_FALSE(data->UploadFrame(5, texture, nullptr, nullptr));
    EXPECT_FALSE(data->UploadFrame(7, texture, nullptr, nullptr));
    EXPECT_EQ(Texels(texture, 8), untouched);
    EXPECT_FALSE(data->UploadFrame(6, texture, nullptr, nullptr));
    EXPECT_FALSE(data->UploadFrame(data->frameCount, texture, nullptr, nullptr));
    EXPECT_FALSE(data->UploadFrame(0, -1, nullptr, nullptr));
    EXPECT_FALSE(data->UploadFrame(0, 999, nullptr, nullptr));
    EXPECT_FALSE(data->UploadFrame(0, other, nullptr, nullptr));  // other pixel format
    r_->textureManager->Release(other);
    r_->textureManager->Release(texture);
    data->Release();
}

TEST_F(AnimationDataTest, BodiesThatClaimMoreThanTheyHoldFailToLoad) {
    const std::vector<ClaimCase> cases = ClaimCases();
    for (size_t i = 0; i < cases.size(); ++i) {
        const ClaimCase& c = cases[i];
        AnimationData* data = NewData();
        EXPECT_FALSE(data->Load(ClaimName(i).c_str())) << c.what;
        EXPECT_FALSE(data->loaded()) << c.what;
        EXPECT_EQ(data->loadState, AnimationData::kNotLoaded) << c.what;
        EXPECT_EQ(data->frameCount, 0u) << c.what;
        EXPECT_FALSE(data->UploadFrame(0, 0, nullptr, nullptr)) << c.what;
        data->Release();
    }
    AnimationData* data = NewData();
    EXPECT_FALSE(data->Load("frames/missing.fst"));
    EXPECT_FALSE(data->Load(nullptr));
    data->Release();
}

TEST_F(AnimationDataTest, AtlasFrameRectangles) {
    struct Case {
        uint32_t flags;
        uint32_t border;
        FrameRect expected;
    };
    const float b = 1.0f / 128.0f;  // border 2 on 256 x 128
    const std::vector<Case> cases = {
        {0, 0, {0, 0.25f, 0.0f, 0.25f, 0.5f, {64, 64}}},
        {kTextureFlagImageFile, 0, {0, 0.25f, 1.0f, 0.25f, -0.5f, {64, 64}}},
        {0, 2, {0, 0.25f + b, 2.0f / 128.0f, 0.25f - 2 * b, 0.5f - 4.0f / 128.0f, {64, 64}}},
    };
    for (const Case& c : cases) {
        // The atlas reader is not this class's; the fields are set as it would.
        AnimationData* data = NewData();
        ASSERT_TRUE(data->Load("frames/walk.fst"));
        const int32_t texture = Blank("atlas", kArgb, c.flags);
        ASSERT_NE(texture, -1);
        data->loadState = AnimationData::kAtlas;
        data->textureId = texture;  // the data's reference
        data->frameCount = 8;
        data->columns = 4;
        data->rows = 2;
        data->border = c.border;
        data->textureWidth = 256;
        data->textureHeight = 128;
        data->frameWidth = data->frameHeight = 64;
        FrameRect out;
        ASSERT_TRUE(data->GetAtlasFrame(5, out));
        EXPECT_EQ(out.textureId, texture);
        EXPECT_FLOAT_EQ(out.u, c.expected.u);
        EXPECT_FLOAT_EQ(out.du, c.expected.du);
        EXPECT_FLOAT_EQ(out.v, c.expected.v);
        EXPECT_FLOAT_EQ(out.dv, c.expected.dv);
        EXPECT_EQ(out.size[0], 64u);
        EXPECT_EQ(out.size[1], 64u);

        FrameRect untouched;
        untouched.u = 7.0f;
        EXPECT_FALSE(data->GetAtlasFrame(8, untouched));
        EXPECT_FALSE(data->UploadFrame(0, texture, nullptr, nullptr));  // not a frame set
        data->columns = 0;
        EXPECT_FALSE(data->GetAtlasFrame(5, untouched));
        EXPECT_EQ(untouched.u, 7.0f);
        data->Release();  // gives the texture back
        EXPECT_EQ(r_->textureManager->Get(texture), nullptr);
    }
    FrameRect out;
    AnimationData* data = NewData();
    ASSERT_TRUE(data->Load("frames/walk.fst"));
    EXPECT_FALSE(data->GetAtlasFrame(0, out));  // a frame set has no rectangles
    data->Release();
}

TEST_F(AnimationDataTest, AttachPointNames) {
    AnimationData* data = NewData();
    EXPECT_FALSE(data->HasAttachPoint("hand"));
    EXPECT_FALSE(data->HasAttachPoint(""));
    std::string body;
    AppendBE32(body, 1);
    std::string name = "hand";
    name.resize(64, '\0');
    body += name;
    AppendBE32(body, 0);
    AppendBE32(body, 1);
    AppendBE32(body, 1);
    body.append(20, '\0');
    const std::string file = BlobFile(kAttachPointTableType, body);
    MemoryFile stream(file);
    auto* table = new AttachPointTable;
    ASSERT_TRUE(table->Load(&stream));
    data->attachPoints = table;
    EXPECT_TRUE(data->HasAttachPoint("hand"));
    EXPECT_FALSE(data->HasAttachPoint("foot"));
    EXPECT_FALSE(data->HasAttachPoint(nullptr));
    data->Release();  // releases the table with it
}

TEST_F(AnimationDataTest, GridSheetsCutTheirTexture) {
    struct Case {
        const char* name;
        int32_t loadState;  // kNotLoaded: the load fails
        uint32_t frameWidth = 0;
        uint32_t frameHeight = 0;
        uint32_t frameCount = 0;
        float frameRate = 0.0f;
    };
    const float rate = kSheetDefaultFrameRate;
    const std::vector<Case> cases = {
        {"sheets/four.sat", AnimationData::kAtlas, 64, 64, 8, 24.0f},
        {"sheets/three.sat", AnimationData::kAtlas, 85, 64, 6, rate},  // remainder dropped
        {"sheets/mixed.SaT", AnimationData::kAtlas, 128, 128, 2, rate},
        {"sheets/plain.sat", AnimationData::kAtlas, 256, 128, 1, rate},
        {"sheets/flat.sat", AnimationData::kAtlas, 256, 64, 0, rate},  // 0 columns: undivided
        {"sheets/thin.sat", AnimationData::kNotLoaded},                // cells under a texel
        {"sheets/short.sat", AnimationData::kNotLoaded},
        {"sheets/notexture.sat", AnimationData::kNotLoaded},
        {"sheets/missing.sat", AnimationData::kNotLoaded},
        {"sheets/walk.sat.old", AnimationData::kFrameSet, 2, 1, 4, 12.0f},
        {".sat", AnimationData::kFrameSet, 2, 1, 4, 12.0f},
        {"frames/norate.fst", AnimationData::kNotLoaded},  // a rate that is not a number
    };
    for (const Case& c : cases) {
        const int32_t id = r_->animationDataManager->Acquire(c.name, false);
        if (c.loadState == AnimationData::kNotLoaded) {
            EXPECT_EQ(id, -1) << c.name;
            continue;
        }
        auto* data = static_cast<AnimationData*>(r_->animationDataManager->Get(id));
        ASSERT_NE(data, nullptr) << c.name;
        EXPECT_EQ(data->loadState, c.loadState) << c.name;
        EXPECT_EQ(data->frameWidth, c.frameWidth) << c.name;
        EXPECT_EQ(data->frameHeight, c.frameHeight) << c.name;
        EXPECT_EQ(data->frameCount, c.frameCount) << c.name;
        EXPECT_EQ(data->frameRate, c.frameRate) << c.name;
        if (c.loadState == AnimationData::kAtlas) {
            EXPECT_EQ(data->textureWidth, 256u) << c.name;
            FrameRect rect;
            EXPECT_EQ(data->GetAtlasFrame(c.frameCount - 1, rect), c.frameCount != 0) << c.name;
            EXPECT_FALSE(data->GetAtlasFrame(c.frameCount, rect)) << c.name;
        }
        r_->animationDataManager->Release(id);
    }
    // Every failed sheet gave its texture back: only a new load holds it.
    const int32_t texture = r_->textureManager->Acquire("sheets/grid.png", false);
    EXPECT_EQ(r_->textureManager->Release(texture), 0);
}

TEST_F(AnimationDataTest, AttachPointsComeFromTheCompanionFile) {
    AnimationDataManager& table = *r_->animationDataManager;
    const int32_t id = table.Acquire("sheets/four.sat", false);
    auto* sheet = static_cast<AnimationData*>(table.Get(id));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->border, 2u);
    const uint8_t* root = sheet->FindAttachPoint("root", 1);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(xapi::ReadBE32(root), 14u);
    EXPECT_EQ(sheet->FindAttachPoint("root", 2), nullptr);  // the track's frame count
    EXPECT_NE(sheet->FindAttachPoint("hand", 0), nullptr);
    EXPECT_EQ(sheet->FindAttachPoint("foot", 0), nullptr);
    EXPECT_TRUE(sheet->HasAttachPoint("hand"));

    // Finishing again replaces the set; the old one is given back.
    ASSERT_TRUE(sheet->FinishLoad());
    EXPECT_NE(sheet->attachPoints, nullptr);
    EXPECT_EQ(sheet->attachPoints->count(), 1);
    table.Release(id);

    const int32_t plain = table.Acquire("sheets/three.sat", false);
    ASSERT_NE(plain, -1);
    EXPECT_EQ(static_cast<AnimationData*>(table.Get(plain))->FindAttachPoint("root", 0), nullptr);
    table.Release(plain);

    // A companion that exists but does not load fails the whole sheet.
    EXPECT_EQ(table.Acquire("sheets/badpoints.sat", false), -1);
    const int32_t texture = r_->textureManager->Acquire("sheets/grid.png", false);
    EXPECT_EQ(r_->textureManager->Release(texture), 0);
}

}  // namespace
}  // namespace game::testing
