// A sprite's frame quad on a real OpenGL device (skipped without a display):
// a sheet frame drawn where the sprite's interpolated placement puts it and
// mirrored by a negative scale. The pictures are kept as sprite_*.png.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "device_fixture.h"
#include "game/render/renderer.h"
#include "game/render/sprite.h"
#include "game/render/sprite_frame_cache.h"
#include "game/render/textures/texture_manager.h"
#include "platform/d3d/gpu_ranges.h"
#include "tests/game/render/sprite_fixture.h"

namespace game::testing {
namespace {

constexpr uint32_t kArgbFormat = 6;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;

class SpriteDrawGpuTest : public d3d::testing::DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        d3d::D3DDevice_Release(device_);
        device_ = nullptr;
        files_ = std::make_unique<GameFileSystem>();
        ASSERT_TRUE(files_->ready());
        ASSERT_TRUE(test_support::WriteSampleShaders(files_->game().path()));
        ASSERT_TRUE(files_->Start());
        ASSERT_TRUE(Renderer::Create(SettingsOfSize(d3d::testing::kSide, d3d::testing::kSide)));
        r_ = Renderer::Get();
        device_ = r_->device;
        library_ = new TestSpriteLibrary(r_);
        ASSERT_TRUE(library_->Init());

        // A 2 x 1 sheet texture: red on the left, blue on the right.
        texture_ = r_->textureManager->AcquireBlank("sheet", 2, 1, kArgbFormat, 0,
                                                    kTextureAcquireTag, false);
        ASSERT_NE(texture_, -1);
        d3d::D3DTexture* texture = r_->textureManager->FindTexture(texture_)->deviceTexture;
        const uint32_t texels[2] = {kRed, kBlue};
        std::memcpy(texture->texels, texels, sizeof(texels));
        d3d::D3DDevice_InvalidateGpuRange(device_, texture->texels, sizeof(texels), 0);

        // Grid-sheet frame data of one frame over that texture; a frame-set
        // body makes it loaded, the sheet fields are set as its reader would.
        auto* data = static_cast<AnimationData*>(r_->animationDataManager->Create(false));
        data->Load("sheet.sat");  // names it
        FrameSetSpec spec;
        spec.frames = {{2, 1, {0, 0}, LzTexels()}};
        MemoryFile stream(FrameSetFile(FrameSetBody(spec)));
        ASSERT_TRUE(data->ResourceBlob::Load(&stream));
        data->loadState = AnimationData::kAtlas;
        data->textureId = texture_;
        r_->textureManager->AddRef(texture_);  // the data's reference
        data->frameCount = 1;
        data->textureWidth = data->frameWidth = 2;
        data->textureHeight = data->frameHeight = 1;
        dataId_ = r_->animationDataManager->Add(data);

        AnimationRecord record;
        record.manager = r_->animationDataManager;
        std::strncpy(record.name, "still", sizeof(record.name) - 1);
        record.frameDataId = dataId_;
        r_->animationDataManager->AddRef(dataId_);
        library_->definitions["block"] = {record};
    }
    void TearDown() override {
        if (library_ != nullptr) {
            library_->definitions.clear();
            delete library_;
            r_->animationDataManager->Release(dataId_);
            r_->textureManager->Release(texture_);
            device_ = nullptr;
        }
        DestroyRenderer();
        files_.reset();
        DeviceTest::TearDown();
    }

    // One frame with the sprite drawn through the queue's entry.
    d3d::testing::Picture DrawFrame(Sprite& sprite) {
        r_->Update();
        EXPECT_TRUE(r_->BeginFrame());
        // Identity view and projection: world space is clip space, y up, so
        // the quad's winding is not the game's screen one.
        r_->renderDevice.SetCullModeCached(0);
        sprite.SyncFrame();
        sprite.PrepareFrameImage();
        sprite.DrawQueued(0, 0);
        r_->EndFrame();
        return PresentAndRead();
    }

    Renderer* r_ = nullptr;
    TestSpriteLibrary* library_ = nullptr;
    std::unique_ptr<GameFileSystem> files_;
    int32_t texture_ = -1;
    int32_t dataId_ = -1;
};

// Red and blue channels of the pixel.
std::pair<int, int> RedBlue(const d3d::testing::Picture& picture, uint32_t x, uint32_t y) {
    const std::array<uint8_t, 4> p = picture.At(x, y);
    return {p[0], p[2]};
}

TEST_F(SpriteDrawGpuTest, TheQuadIsDrawnHalfwayAtHalfAStepAndMirrored) {
    SpritePtr sprite(library_->CreateSprite("block"));
    ASSERT_NE(sprite, nullptr);
    // The 2 x 1 frame scaled to half the view's width and a quarter of its
    // height: 16 x 8 pixels of 64.
    sprite->SetScaleImmediate({0.25f, 0.25f});
    // From x -0.5 at the last step to 0.5 now: halfway is the centre.
    sprite->SetPositionImmediate({-0.5f, 0.0f});
    sprite->SyncFrame();
    sprite->SetPosition({0.5f, 0.0f});
    r_->interpolationFraction = 0.5f;

    d3d::testing::Picture picture = DrawFrame(*sprite);
    ASSERT_EQ(picture.width, d3d::testing::kSide);
    EXPECT_TRUE(test_support::WritePng("sprite_halfway.png", picture));
    // Pixels 24..39 across, red left of the centre and blue right of it.
    EXPECT_GT(RedBlue(picture, 26, 32).first, 200);
    EXPECT_LT(RedBlue(picture, 26, 32).second, 50);
    EXPECT_GT(RedBlue(picture, 37, 32).second, 200);
    EXPECT_LT(RedBlue(picture, 37, 32).first, 50);
    for (uint32_t x : {12u, 20u, 44u, 52u}) {
        EXPECT_LT(RedBlue(picture, x, 32).first, 50) << x;
        EXPECT_LT(RedBlue(picture, x, 32).second, 100) << x;
    }

    // Mirrored: blue on the left.
    sprite->SetScaleImmediate({-0.25f, 0.25f});
    sprite->SetPositionImmediate({0.0f, 0.0f});
    picture = DrawFrame(*sprite);
    EXPECT_TRUE(test_support::WritePng("sprite_mirrored.png", picture));
    EXPECT_GT(RedBlue(picture, 26, 32).second, 200);
    EXPECT_GT(RedBlue(picture, 37, 32).first, 200);
}

}  // namespace
}  // namespace game::testing
