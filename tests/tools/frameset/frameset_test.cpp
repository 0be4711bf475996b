// What the frameset tool writes reads back through the game's frame data: a
// frame set in every encoding loads, names its encoding in each frame's first
// byte and decodes to the texels it was made from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/engine/files/resource_constants.h"
#include "game/render/animation_data.h"
#include "game/render/renderer.h"
#include "game/render/textures/texture_manager.h"
#include "tests/game/engine/files/game_memory.h"
#include "tests/game/engine/files/memory_file.h"
#include "tests/platform/d3dx/image_writers.h"
#include "tests/support/temp_folder.h"
#include "tools/frameset/frame_set_writer.h"

namespace {

using namespace wobblecrest::tools;

static_assert(kFrameSetMagic == game::kBlobMagic);
static_assert(kFrameSetTypeWordA == game::kBlobTypeWordA[game::kAnimationDataKind]);
static_assert(kFrameSetTypeWordB == game::kBlobTypeWordB[game::kAnimationDataKind]);

constexpr uint32_t kSlotSize = 64;

// ARGB texels with runs, repeats and a gradient, so every method has work.
std::vector<uint8_t> Texels(uint32_t width, uint32_t height, uint32_t seed) {
    std::vector<uint8_t> texels;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const bool run = x < width / 2;
            texels.push_back(run ? 0x20 : static_cast<uint8_t>(x * 16 + seed));
            texels.push_back(static_cast<uint8_t>(y * 8));
            texels.push_back(run ? 0x40 : static_cast<uint8_t>(seed));
            texels.push_back(0xFF);
        }
    }
    return texels;
}

class FramesetToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(memory_.ready());
        renderer_ = new (game::kMemoryTagDefault) game::Renderer();
        renderer_->textureManager = new (game::kMemoryTagDefault) game::TextureManager(renderer_);
        ASSERT_TRUE(renderer_->textureManager->Init());
        slot_ = renderer_->textureManager->AcquireBlank("slot", kSlotSize, kSlotSize,
                                                        kFrameSetArgbFormat, 0, 2, false);
        ASSERT_NE(slot_, -1);
    }
    void TearDown() override {
        renderer_->textureManager->Release(slot_);
        delete renderer_;
    }

    // The file loaded as the game loads frame data; null when it fails.
    game::AnimationData* Load(const std::string& file) {
        game::MemoryFile stream(file);
        auto* data = new game::AnimationData(renderer_, nullptr, false);
        if (data->ResourceBlob::Load(&stream)) return data;
        data->Release();
        return nullptr;
    }
    std::vector<uint8_t> Upload(game::AnimationData* data, uint32_t frame) {
        uint32_t size[2] = {};
        if (!data->UploadFrame(frame, slot_, size, nullptr)) return {};
        const uint32_t bytes = size[0] * size[1] * 4;
        auto* p = static_cast<uint8_t*>(renderer_->textureManager->LockTexture(slot_, 0, bytes));
        std::vector<uint8_t> out(p, p + bytes);
        renderer_->textureManager->UnlockTexture(slot_);
        return out;
    }

    game::GameMemory memory_;
    game::Renderer* renderer_ = nullptr;
    int32_t slot_ = -1;
};

TEST_F(FramesetToolTest, EveryEncodingDecodesToItsTexels) {
    for (const FrameEncoding encoding : {FrameEncoding::kLz, FrameEncoding::kHuffman,
                                         FrameEncoding::kRunLength, FrameEncoding::kDifference}) {
        const auto code = static_cast<uint32_t>(encoding);
        FrameSetSpec spec;
        spec.frameRate = 24.0f;
        spec.extraWord = 7;
        spec.encoding = encoding;
        spec.frames = {{16, 8, {3, -4}, Texels(16, 8, 1)},
                       {8, 2, {0, 0}, Texels(8, 2, 9)},
                       {4, 4, {0, 0}, std::vector<uint8_t>(64, 0x5A)},  // one byte only
                       {1, 1, {0, 0}, {1, 2, 3, 4}}};
        std::string error;
        const std::string file = BuildFrameSet(spec, error);
        ASSERT_FALSE(file.empty()) << code << ": " << error;
        game::AnimationData* data = Load(file);
        ASSERT_NE(data, nullptr) << code;
        EXPECT_EQ(data->frameRate, 24.0f);
        EXPECT_EQ(data->frameWidth, 16u);  // the largest frame
        EXPECT_EQ(data->frameHeight, 8u);
        EXPECT_EQ(data->pixelFormat, kFrameSetArgbFormat);
        EXPECT_EQ(data->extraWord, 7u);
        ASSERT_EQ(data->frameCount, spec.frames.size());
        for (uint32_t i = 0; i < data->frameCount; ++i) {
            game::FrameRecord record;
            ASSERT_TRUE(data->GetFrameRecord(i, &record));
            EXPECT_EQ(data->pixels[record.dataOffset] >> 4, code) << code << " frame " << i;
            EXPECT_EQ(record.offset[0], spec.frames[i].offset[0]);
            EXPECT_EQ(Upload(data, i), spec.frames[i].texels) << code << " frame " << i;
        }
        data->Release();
    }
}

TEST_F(FramesetToolTest, TheToolMakesAFrameSetFromPictures) {
    test_support::TempFolder folder;
    std::vector<std::string> inputs;
    for (uint8_t shade : {0x10, 0x80}) {
        const std::vector<uint8_t> rgba = {shade, 0, 0, 255, 0, shade, 0, 255};
        const std::vector<uint8_t> png = d3dx::testing_support::WritePng(2, 1, true, rgba);
        inputs.push_back(
            folder.Write("f" + std::to_string(shade) + ".png", std::string(png.begin(), png.end()))
                .string());
    }
    const std::string out = (folder / "walk.fst").string();
    const std::string tool = WOBBLECREST_FRAMESET;
    const std::string command =
        tool + " '" + out + "' 12 huffman '" + inputs[0] + "' '" + inputs[1] + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(out, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    game::AnimationData* data = Load(file);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->frameCount, 2u);
    EXPECT_EQ(data->frameRate, 12.0f);
    // A8R8G8B8 words, little-endian: blue, green, red, alpha.
    EXPECT_EQ(Upload(data, 1), (std::vector<uint8_t>{0, 0, 0x80, 255, 0, 0x80, 0, 255}));
    data->Release();

    for (const std::string& bad :
         {" '" + out + "' 12 zip '" + inputs[0] + "'", " '" + out + "' fast lz '" + inputs[0] + "'",
          " '" + out + "' 12 lz '" + out + ".none.png'"}) {
        EXPECT_NE(std::system((tool + bad + " 2>/dev/null").c_str()), 0) << bad;
    }
}

TEST_F(FramesetToolTest, AHuffmanTreeTooWideIsRefused) {
    std::vector<uint8_t> every(256);
    for (uint32_t i = 0; i < every.size(); ++i) every[i] = static_cast<uint8_t>(i);
    std::string error;
    EXPECT_TRUE(EncodeFrame(FrameEncoding::kHuffman, every, error).empty());
    EXPECT_FALSE(error.empty());
}

}  // namespace
