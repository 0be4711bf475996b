// The demo scene on a real OpenGL device (skipped without a display), over
// two frames: the demo's hero walking by root motion with its pet attached
// at the hand, an image at a known place, and the line batch's debug box,
// circle and sphere, all through one orthographic view and the render
// queue. The pictures are kept as demo_scene_<frame>.png.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "game/render/image.h"
#include "game/render/image_manager.h"
#include "game/render/line_batch.h"
#include "game/render/render_queue.h"
#include "game/render/renderer.h"
#include "game/render/sprite.h"
#include "game/render/sprite_frame_cache.h"
#include "game/render/sprite_library.h"
#include "game/render/textures/texture_manager.h"
#include "game/render/view.h"
#include "platform/d3d/gpu_ranges.h"
#include "tests/game/engine/files/package_writer.h"
#include "tests/game/render/renderer_gpu_fixture.h"
#include "tests/game/render/sprite_fixture.h"
#include "tests/platform/d3dx/image_writers.h"

namespace game::testing {
namespace {

constexpr const char* kPanel = "panel.png";
constexpr uint32_t kPanelTexels = 8;
constexpr std::array<int, 3> kYellow{250, 220, 30};
constexpr std::array<int, 3> kGreen{0, 255, 0};
constexpr std::array<int, 3> kRed{255, 0, 0};
constexpr std::array<int, 3> kMagenta{255, 0, 255};
// The demo sheets' colours: the hero's body and the pet.
constexpr std::array<int, 3> kHeroBody{40, 120, 220};
constexpr std::array<int, 3> kPet{230, 120, 40};

std::string PanelPng() {
    std::vector<uint8_t> rgb;
    for (uint32_t i = 0; i < kPanelTexels * kPanelTexels; ++i) {
        rgb.insert(rgb.end(), {static_cast<uint8_t>(kYellow[0]), static_cast<uint8_t>(kYellow[1]),
                               static_cast<uint8_t>(kYellow[2])});
    }
    const std::vector<uint8_t> png =
        d3dx::testing_support::WritePng(kPanelTexels, kPanelTexels, false, rgb);
    return {png.begin(), png.end()};
}

bool Near(const std::array<uint8_t, 4>& p, const std::array<int, 3>& rgb) {
    for (int c = 0; c < 3; ++c) {
        if (std::abs(p[c] - rgb[c]) > 12) return false;
    }
    return true;
}

// Whether a pixel of the colour lies within `reach` pixels of (x, y).
bool ShowsNear(const d3d::testing::Picture& picture, int x, int y, int reach,
               const std::array<int, 3>& rgb) {
    const int side = static_cast<int>(d3d::testing::kSide);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int px = x + dx;
            const int py = y + dy;
            if (px < 0 || py < 0 || px >= side || py >= side) continue;
            if (Near(picture.At(static_cast<uint32_t>(px), static_cast<uint32_t>(py)), rgb)) {
                return true;
            }
        }
    }
    return false;
}

bool ShowsAnywhere(const d3d::testing::Picture& picture, const std::array<int, 3>& rgb) {
    const int half = static_cast<int>(d3d::testing::kSide) / 2;
    return ShowsNear(picture, half, half, half, rgb);
}

// The game folder holds the demo's sprites and a one-colour picture; the view
// is orthographic and 64 units high over the 64 x 64 picture, centred on the
// world's origin, y up: world (x, y) is pixel (32 + x, 32 - y).
class DemoSceneGpuTest : public RendererGpuTest {
protected:
    void WriteGameFiles() override {
        WriteSampleArchive("sprites");
        files_->game().Write("images.pak", BuildPackage({{kPanel, PanelPng()}}));
    }
    void SetUp() override {
        RendererGpuTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        view_ = std::make_unique<View>(r_);
        view_->SetProjectionType(1);
        view_->SetOrthoHeight(static_cast<float>(d3d::testing::kSide));
        view_->SetDepth(-100.0f);

        // The line batch's shader multiplies by the texture on stage 0.
        constexpr uint32_t kArgbFormat = 6;
        white_ = r_->textureManager->AcquireBlank("white", 1, 1, kArgbFormat, 0, kTextureAcquireTag,
                                                  false);
        ASSERT_NE(white_, -1);
        d3d::D3DTexture* texture = r_->textureManager->FindTexture(white_)->deviceTexture;
        const uint32_t texel = 0xFFFFFFFF;
        std::memcpy(texture->texels, &texel, sizeof(texel));
        d3d::D3DDevice_InvalidateGpuRange(device_, texture->texels, sizeof(texel), 0);
    }
    void TearDown() override {
        if (view_ != nullptr) view_->ClearCurrent();
        view_.reset();
        if (r_ != nullptr) r_->textureManager->Release(white_);
        RendererGpuTest::TearDown();
    }

    // One game frame: the renderer's update and one fixed step, then the
    // scene drawn at the step's end through the view, the queue and the line
    // batch.
    d3d::testing::Picture Frame(const std::vector<Sprite*>& sprites, Image& image, float dt) {
        r_->Update();
        r_->spriteLibrary->BeginStepAll();
        r_->imageManager->BeginStepAll();
        for (Sprite* s : sprites) s->Update(dt);
        r_->interpolationFraction = 1.0f;

        const Vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
        const Vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
        const Vec4 magenta{1.0f, 0.0f, 1.0f, 1.0f};
        r_->lineBatch->AddBox(Aabb{{10.0f, -28.0f, 0.0f}, {28.0f, -10.0f, 0.0f}}, green);
        r_->lineBatch->AddCircle(
            Transform{Vec3{20.0f, 20.0f, 0.0f}, Quaternion{0, 0, 0, 1}, Vec3{1, 1, 1}}, 8.0f, red);
        r_->lineBatch->AddSphere({-20.0f, 20.0f, 0.0f}, 8.0f, magenta);

        EXPECT_TRUE(r_->BeginFrame());
        view_->Activate();
        // The view's y runs up: the game's winding order is mirrored here.
        r_->renderDevice.SetCullModeCached(0);
        for (Sprite* s : sprites) s->Draw();
        image.Draw();
        r_->renderQueue->BeginDraw();
        r_->renderQueue->Draw();
        r_->renderDevice.SetTexture(0, white_);
        r_->lineBatch->Draw();
        r_->EndFrame();
        return PresentAndRead();
    }

    std::unique_ptr<View> view_;
    int32_t white_ = -1;
};

TEST_F(DemoSceneGpuTest, SpritesAnImageAndDebugShapesShareTheFrameForTwoFrames) {
    SpritePtr hero(r_->spriteLibrary->CreateSprite("hero.txt"));
    SpritePtr pet(r_->spriteLibrary->CreateSprite("pet.txt"));
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(pet, nullptr);
    ASSERT_TRUE(Sprite::AttachChild(hero.get(), pet.get(), "hand", false));
    hero->SetPositionImmediate({16.0f, 31.0f});
    Image* image = r_->imageManager->CreateImage(kPanel);
    ASSERT_NE(image, nullptr);
    // World (-20, -20): pixels 8 to 16 across and 48 to 56 down.
    image->SetPositionImmediate({-20.0f, -20.0f});
    image->SetDepth(10.0f);
    const std::vector<Sprite*> sprites{hero.get(), pet.get()};
    const float dt = 1.0f / 12.0f;  // one sheet frame a step

    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        const d3d::testing::Picture picture = Frame(sprites, *image, dt);
        ASSERT_EQ(picture.width, d3d::testing::kSide);
        EXPECT_TRUE(
            test_support::WritePng("demo_scene_" + std::to_string(frame) + ".png", picture));
        // Root motion: 4 units a sheet frame, the pet following the hand.
        EXPECT_FLOAT_EQ(hero->position.x, 16.0f + 4.0f * static_cast<float>(frame + 1));
        EXPECT_EQ(pet->position, hero->position);
        EXPECT_TRUE(ShowsAnywhere(picture, kHeroBody));
        EXPECT_TRUE(ShowsAnywhere(picture, kPet));

        EXPECT_TRUE(ShowsNear(picture, 12, 52, 1, kYellow)) << "the image";
        EXPECT_FALSE(ShowsNear(picture, 22, 52, 1, kYellow)) << "beside the image";
        EXPECT_TRUE(ShowsNear(picture, 42, 51, 1, kGreen)) << "the box's left edge";
        EXPECT_TRUE(ShowsNear(picture, 51, 42, 1, kGreen)) << "the box's top edge";
        EXPECT_FALSE(ShowsNear(picture, 51, 51, 2, kGreen)) << "inside the box";
        EXPECT_TRUE(ShowsNear(picture, 60, 12, 1, kRed)) << "the circle's right";
        EXPECT_FALSE(ShowsNear(picture, 52, 12, 2, kRed)) << "the circle's centre";
        EXPECT_TRUE(ShowsNear(picture, 4, 12, 1, kMagenta)) << "the sphere's left";
    }
    // Both frames were cached, each in its slot's own render target.
    EXPECT_NE(pet->frameCache->slots[0].textureId, -1);
    EXPECT_NE(pet->frameCache->slots[0].textureId, pet->frameCache->slots[1].textureId);
    image->Release();
}

}  // namespace
}  // namespace game::testing
