// Sprites on a real OpenGL device (skipped without a display): a sheet frame
// drawn where the sprite's interpolated placement puts it and mirrored by a
// negative scale; the demo's hero walking by root motion with its pet at the
// hand, through a view and the render queue. The pictures are kept as
// sprite_*.png.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "device_fixture.h"
#include "game/render/render_queue.h"
#include "game/render/renderer.h"
#include "game/render/sprite.h"
#include "game/render/sprite_frame_cache.h"
#include "game/render/sprite_library.h"
#include "game/render/textures/texture_manager.h"
#include "game/render/view.h"
#include "platform/d3d/gpu_ranges.h"
#include "tests/game/render/sprite_fixture.h"
#include "tools/game_archive/game_archive_writer.h"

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

// The demo's sprites in the game folder; an orthographic view 64 units high
// over the 64 x 64 picture, so one unit is one pixel.
class DemoSpriteGpuTest : public d3d::testing::DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        d3d::D3DDevice_Release(device_);
        device_ = nullptr;
        files_ = std::make_unique<GameFileSystem>();
        ASSERT_TRUE(files_->ready());
        ASSERT_TRUE(test_support::WriteSampleShaders(files_->game().path()));
        std::string archive;
        std::string error;
        ASSERT_TRUE(wobblecrest::tools::ArchiveFolder(
            std::filesystem::path(WOBBLECREST_SAMPLES_DIR) / "sprites", archive, error))
            << error;
        std::ofstream(files_->game().path() /
                          (std::string("sprites") + wobblecrest::tools::kGameArchiveExtension),
                      std::ios::binary)
            .write(archive.data(), static_cast<std::streamsize>(archive.size()));
        ASSERT_TRUE(files_->Start());
        ASSERT_TRUE(Renderer::Create(SettingsOfSize(d3d::testing::kSide, d3d::testing::kSide)));
        r_ = Renderer::Get();
        device_ = r_->device;
        view_ = std::make_unique<View>(r_);
        view_->SetProjectionType(1);
        view_->SetOrthoHeight(static_cast<float>(d3d::testing::kSide));
        view_->SetDepth(-100.0f);
    }
    void TearDown() override {
        if (view_ != nullptr) view_->ClearCurrent();
        view_.reset();
        if (r_ != nullptr) device_ = nullptr;
        DestroyRenderer();
        files_.reset();
        DeviceTest::TearDown();
    }

    // One game frame: the renderer's update, one step of dt for each
    // sprite, then the drawing at the step's end through the view and queue.
    d3d::testing::Picture Frame(const std::vector<Sprite*>& sprites, float dt) {
        r_->Update();
        r_->spriteLibrary->BeginStepAll();
        for (Sprite* s : sprites) s->Update(dt);
        r_->interpolationFraction = 1.0f;
        EXPECT_TRUE(r_->BeginFrame());
        view_->Activate();
        // The view's y runs up: the game's winding order is mirrored here.
        r_->renderDevice.SetCullModeCached(0);
        for (Sprite* s : sprites) s->Draw();
        r_->renderQueue->BeginDraw();
        r_->renderQueue->Draw();
        r_->EndFrame();
        return PresentAndRead();
    }

    Renderer* r_ = nullptr;
    std::unique_ptr<GameFileSystem> files_;
    std::unique_ptr<View> view_;
};

// The mean column of the pixels near colour (r, g, b), or -1 without any.
float MeanColumn(const d3d::testing::Picture& picture, int r, int g, int b) {
    float sum = 0.0f;
    int count = 0;
    for (uint32_t y = 0; y < d3d::testing::kSide; ++y) {
        for (uint32_t x = 0; x < d3d::testing::kSide; ++x) {
            const std::array<uint8_t, 4> p = picture.At(x, y);
            if (std::abs(p[0] - r) <= 12 && std::abs(p[1] - g) <= 12 && std::abs(p[2] - b) <= 12) {
                sum += static_cast<float>(x);
                ++count;
            }
        }
    }
    return count != 0 ? sum / static_cast<float>(count) : -1.0f;
}

TEST_F(DemoSpriteGpuTest, TheHeroWalksByRootMotionWithItsPetAtTheHand) {
    SpritePtr hero(r_->spriteLibrary->CreateSprite("hero.txt"));
    SpritePtr pet(r_->spriteLibrary->CreateSprite("pet.txt"));
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(pet, nullptr);
    ASSERT_TRUE(Sprite::AttachChild(hero.get(), pet.get(), "hand", false));
    ASSERT_TRUE(hero->IsPlaying("walk"));
    // Drawn frames lie around the position less the root offset: the frame's
    // centre at the view's centre.
    hero->SetPositionImmediate({16.0f, 31.0f});
    const std::vector<Sprite*> sprites{hero.get(), pet.get()};
    constexpr int kBody[3] = {40, 120, 220};
    constexpr int kPet[3] = {230, 120, 40};
    const float dt = 1.0f / 12.0f;  // one sheet frame a step

    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        const d3d::testing::Picture picture = Frame(sprites, dt);
        ASSERT_EQ(picture.width, d3d::testing::kSide);
        EXPECT_TRUE(
            test_support::WritePng("sprite_walk_" + std::to_string(frame) + ".png", picture));
        // The root moves on 4 pixels a frame; the pet follows.
        EXPECT_EQ(hero->frame, static_cast<uint32_t>(frame + 1));
        EXPECT_FLOAT_EQ(hero->position.x, 16.0f + 4.0f * static_cast<float>(frame + 1));
        EXPECT_EQ(pet->position, hero->position);
        EXPECT_GE(MeanColumn(picture, kBody[0], kBody[1], kBody[2]), 0.0f);
        EXPECT_GE(MeanColumn(picture, kPet[0], kPet[1], kPet[2]), 0.0f);
    }
    // The pet's frame went into each of its two slots' own target.
    EXPECT_NE(pet->frameCache->slots[0].textureId, -1);
    EXPECT_NE(pet->frameCache->slots[0].textureId, pet->frameCache->slots[1].textureId);
}

}  // namespace
}  // namespace game::testing
