// The screen effect on a renderer without graphics: its resources from the
// demo's folders and the set-up failing without one of them, the state its
// pass leaves (and leaves alone when disabled), the overlay's coordinates and
// the scroll.
#include "game/render/screen_effect.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "game/render/render_constants.h"
#include "game/render/renderer.h"
#include "game/render/view.h"
#include "tests/game/render/renderer_fixture.h"
#include "tests/support/temp_folder.h"
#include "tools/game_archive/game_archive_writer.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

using ScreenEffectTest = RendererTest;

// Replaces the game folder's archive of a samples folder with one lacking `omitted`.
bool WriteArchiveWithout(const fs::path& game, const std::string& folder, const char* omitted) {
    test_support::TempFolder copy;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(WOBBLECREST_SAMPLES_DIR) / folder)) {
        if (entry.path().filename() != omitted) {
            fs::copy_file(entry.path(), copy.path() / entry.path().filename());
        }
    }
    std::string archive;
    std::string error;
    if (!wobblecrest::tools::ArchiveFolder(copy.path(), archive, error)) return false;
    std::ofstream out(game / (folder + wobblecrest::tools::kGameArchiveExtension),
                      std::ios::binary | std::ios::trunc);
    out.write(archive.data(), static_cast<std::streamsize>(archive.size()));
    return static_cast<bool>(out);
}

TEST_F(ScreenEffectTest, EachResourceIsHeldUntilShutdownAndAMissingOneFailsTheRenderer) {
    ASSERT_TRUE(Renderer::Create(SettingsOfSize(320, 200)));
    ScreenEffect* effect = Renderer::Get()->screenEffect;
    ASSERT_TRUE(effect->ready);
    for (int32_t id : {effect->sceneTexture, effect->pixelShader, effect->vertexShader,
                       effect->overlayTexture}) {
        EXPECT_NE(id, -1);
    }
    EXPECT_FALSE(effect->enabled);
    EXPECT_EQ(effect->phase, 0.0f);
    effect->Shutdown();
    EXPECT_FALSE(effect->ready);
    EXPECT_EQ(effect->sceneTexture, -1);
    EXPECT_EQ(effect->overlayTexture, -1);
    effect->Shutdown();  // a second one finds nothing to give back
    DestroyRenderer();

    struct Case {
        const char* folder;
        const char* omitted;
    };
    for (const Case c :
         {Case{"fonts", kScreenEffectOverlayName}, Case{"shaders", "screen_effect_ps.hlsl"},
          Case{"shaders", "screen_effect_vs.hlsl"}}) {
        SCOPED_TRACE(c.omitted);
        FileSystem::Destroy();
        ASSERT_TRUE(test_support::WriteSampleShaders(files_.game().path()));
        ASSERT_TRUE(WriteArchiveWithout(files_.game().path(), c.folder, c.omitted));
        ASSERT_TRUE(files_.Start());
        const uint64_t before = GameBytesInUse();
        EXPECT_FALSE(Renderer::Create(SettingsOfSize(320, 200)));
        EXPECT_EQ(Renderer::Get(), nullptr);
        EXPECT_EQ(GameBytesInUse(), before);
    }
}

TEST_F(ScreenEffectTest, DrawSetsItsPassOnlyWhenEnabledAndAlwaysRebindsTheShaderSet) {
    ASSERT_TRUE(Renderer::Create(SettingsOfSize(320, 200)));
    Renderer* r = Renderer::Get();
    RenderDevice& device = r->renderDevice;
    ScreenEffect* effect = r->screenEffect;
    ASSERT_TRUE(r->BeginFrame());
    constexpr int32_t kSet = 3;  // binds no frame copy over the overlay's stage
    device.SetShaderSet(kSet);
    const int32_t setPixelShader = device.builtInShaderId(kShaderSetTable[kSet].pixelShader);
    const Matrix4 projection = device.projection();
    const uint32_t format = device.vertexFormat();

    // Disabled: the pass's state is left alone, but a shader bound in
    // between gives way to the set's own again.
    device.SetPixelShaderById(effect->pixelShader);
    effect->Draw();
    EXPECT_EQ(device.pixelShaderId(), setPixelShader);
    EXPECT_EQ(device.shaderSet(), kSet);
    EXPECT_EQ(device.vertexFormat(), format);
    EXPECT_NE(device.textureId(1), effect->overlayTexture);
    EXPECT_EQ(device.projection(), projection);

    effect->enabled = true;
    effect->Draw();
    EXPECT_EQ(device.vertexFormat(), kScreenEffectVertexFormat);
    EXPECT_EQ(device.textureId(0), effect->sceneTexture);
    EXPECT_EQ(device.textureId(1), effect->overlayTexture);
    EXPECT_EQ(device.projection(), r->GetScreenMatrixB());
    EXPECT_EQ(device.world(), kScreenEffectPassMatrix);
    EXPECT_EQ(device.inputSlot(1).value, kScreenEffectSlotValue);
    EXPECT_EQ(device.pixelShaderId(), setPixelShader);
    EXPECT_EQ(device.shaderSet(), kSet);
    r->EndFrame();
}

TEST_F(ScreenEffectTest, TheOverlayFollowsTheViewAndScrollsWithThePhase) {
    ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
    // Without a view: once across the screen, scrolled by the phase.
    const OverlayRect plain = ComputeOverlayRect(nullptr, 0.25f);
    EXPECT_EQ(plain.left, 0.0f);
    EXPECT_EQ(plain.right, 1.0f);
    EXPECT_EQ(plain.top, 0.25f);
    EXPECT_EQ(plain.bottom, 1.25f);

    View view(Renderer::Get());
    view.SetOrthoHeight(8.0f);
    const float c = kScreenEffectOverlayScale;
    const float width = 8.0f * view.GetAspectRatio();
    const OverlayRect at0 = ComputeOverlayRect(&view, 0.0f);
    EXPECT_FLOAT_EQ(at0.right - at0.left, c * width);
    EXPECT_FLOAT_EQ(at0.top - at0.bottom, c * 8.0f);  // the top edge at the higher y
    view.SetPositionImmediate({1.0f, 2.0f});
    const OverlayRect moved = ComputeOverlayRect(&view, 0.5f);
    EXPECT_NEAR(moved.left - at0.left, c, 1.0e-5f);  // one world unit: c overlay widths
    EXPECT_NEAR(moved.right - at0.right, c, 1.0e-5f);
    EXPECT_FLOAT_EQ(moved.top - at0.top, 2.0f * c - 0.5f);
    EXPECT_FLOAT_EQ(moved.bottom - at0.bottom, 2.0f * c - 0.5f);
}

// A view placed where no number is draws nothing, yet the shader set is bound again.
TEST_F(ScreenEffectTest, AViewAtNoNumberDrawsNothing) {
    ASSERT_TRUE(Renderer::Create(SettingsOfSize(320, 200)));
    Renderer* r = Renderer::Get();
    ScreenEffect* effect = r->screenEffect;
    ASSERT_TRUE(r->BeginFrame());
    View view(r);
    view.SetPositionImmediate({std::numeric_limits<float>::quiet_NaN(), 0.0f});
    View* const previous = currentView;
    currentView = &view;
    const uint32_t format = r->renderDevice.vertexFormat();
    effect->enabled = true;
    effect->Draw();
    currentView = previous;
    EXPECT_EQ(r->renderDevice.vertexFormat(), format);
    EXPECT_NE(r->renderDevice.textureId(1), effect->overlayTexture);
    r->EndFrame();
}

TEST(ScreenEffectPhaseTest, ThePhaseScrollsAndStaysInItsRange) {
    ScreenEffect effect(nullptr);
    const float speed = kScreenEffectScrollSpeed;
    struct Case {
        float seconds;
        float phase;  // negative: only the range is checked
    };
    for (const Case c : {Case{1.0f, speed}, Case{-2.0f, 1.0f - speed}, Case{1.0e7f, -1.0f},
                         Case{-1.0e-9f, -1.0f}}) {
        SCOPED_TRACE(c.seconds);
        effect.Advance(c.seconds);
        EXPECT_GE(effect.phase, 0.0f);
        EXPECT_LT(effect.phase, 1.0f);
        if (c.phase >= 0.0f) {
            EXPECT_NEAR(effect.phase, c.phase, 1.0e-5f);
        }
    }
    effect.phase = 0.0f;
    effect.Advance(-1.0e-9f);  // a fraction of -1e-9 rounds to 1.0
    EXPECT_LT(effect.phase, 1.0f);
    const float kept = effect.phase;
    effect.Advance(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(effect.phase, kept);
}

}  // namespace
}  // namespace game::testing
