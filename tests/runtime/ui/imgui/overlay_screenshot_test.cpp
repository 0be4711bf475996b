// The runtime's overlays painted by the "xenos" presenter on a real window.
// Each test keeps its screenshots as PNG files in its working folder.
#include <gtest/gtest.h>
#include <spdlog/logger.h>

#include <memory>

#include "runtime/gpu/gl_immediate_drawer.h"
#include "runtime/logging/log_capture_sink.h"
#include "runtime/ui/imgui/console_dialog.h"
#include "runtime/ui/imgui/debug_overlay_dialog.h"
#include "runtime/ui/imgui/imgui_dialog.h"
#include "runtime/ui/imgui/imgui_drawer.h"
#include "tests/support/gl/imgui_window_fixture.h"

namespace kiv::ui {
namespace {

using gpu::testing::Pixel;
using gpu::testing::Screenshot;

// ImGui's dark style: title bar of the focused window.
constexpr Pixel kActiveTitleBar{41, 74, 122, 255};

// Shows one immediate-drawer texture at a fixed place.
class ImageDialog final : public ImGuiDialog {
public:
    ImageDialog(ImGuiDrawer* drawer, ImmediateTexture* texture)
        : ImGuiDialog(drawer), texture_(texture) {}

protected:
    void OnDraw(ImGuiIO&) override {
        ImGui::SetNextWindowPos(ImVec2(100, 100));
        ImGui::Begin("##image", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize);
        ImGui::Image(texture_->imgui_texture_id(), ImVec2(64, 64));
        ImGui::End();
    }

private:
    ImmediateTexture* texture_;
};

class OverlayTest : public gpu::testing::ImGuiWindowTest {
protected:
    void TearDown() override {
        dialogs_.clear();
        ImGuiWindowTest::TearDown();
    }
    // Auto-sized ImGui windows take a frame to find their size.
    void PaintFrames(int count = 3) {
        for (int i = 0; i < count; ++i) {
            Paint();
        }
    }

    std::vector<std::unique_ptr<ImGuiDialog>> dialogs_;
};

TEST_F(OverlayTest, DebugOverlayAndConsoleAppearAndGoAway) {
    auto sink = std::make_shared<LogCaptureSink>();
    spdlog::logger logger("overlay", sink);
    logger.warn("something to look at");
    logger.error("and an error");
    FrameStats stats{16.7, 60.0, 1234};
    dialogs_.push_back(std::make_unique<DebugOverlayDialog>(drawer_.get(), [&] { return stats; }));
    dialogs_.push_back(std::make_unique<ConsoleDialog>(drawer_.get(), sink));
    PaintFrames();
    const Screenshot shot = Capture("overlay_debug_and_console");
    // Debug overlay: top-right corner.
    EXPECT_FALSE(shot.IsBlack(shot.width - 200, 0, shot.width, 80));
    // Console: bottom-left, with the focused title bar colour.
    EXPECT_TRUE(shot.Contains(0, shot.height / 2, shot.width, shot.height, kActiveTitleBar, 4));
    // Nothing in the middle of the top edge.
    EXPECT_TRUE(shot.IsBlack(shot.width / 2 - 20, 0, shot.width / 2 + 20, 10));

    dialogs_.clear();
    PaintFrames(1);
    const Screenshot after = Capture("overlay_closed");
    EXPECT_TRUE(after.IsBlack(0, 0, after.width, after.height));
    EXPECT_EQ(drawer_->dialog_count(), 0u);
}

TEST_F(OverlayTest, ImmediateTextureSurvivesReattach) {
    std::vector<uint8_t> green(4 * 4 * 4);
    for (size_t i = 0; i < green.size(); i += 4) {
        green[i + 1] = 255;
        green[i + 3] = 255;
    }
    // Made before anything was painted: uploaded on first use.
    auto texture =
        immediate_->CreateTexture(4, 4, ImmediateTextureFilter::kNearest, false, green.data());
    ASSERT_NE(texture, nullptr);
    dialogs_.push_back(std::make_unique<ImageDialog>(drawer_.get(), texture.get()));
    PaintFrames();
    EXPECT_TRUE(
        gpu::testing::Near(Capture("overlay_image").At(132, 132), Pixel{0, 255, 0, 255}, 2));

    // A new GL context: ImGui's objects and the texture are made again.
    window_->SetPresenter(nullptr);
    window_->SetPresenter(presenter_);
    ASSERT_EQ(window_->presenter(), presenter_);
    PaintFrames();
    EXPECT_TRUE(gpu::testing::Near(Capture("overlay_image_reattached").At(132, 132),
                                   Pixel{0, 255, 0, 255}, 2));
    dialogs_.clear();
}

TEST_F(OverlayTest, ProviderReplacedWhileShownIsUsedAtOnce) {
    int first_calls = 0;
    int second_calls = 0;
    auto overlay = std::make_unique<DebugOverlayDialog>(drawer_.get(), [&] {
        ++first_calls;
        return FrameStats{};
    });
    PaintFrames(1);
    overlay->SetFrameStatsProvider([&] {
        ++second_calls;
        return FrameStats{10.0, 100.0, 5};
    });
    PaintFrames(1);
    EXPECT_EQ(first_calls, 1);
    EXPECT_EQ(second_calls, 1);
}

// A dialog that exists throughout and shows only when told to.
class SometimesShownDialog final : public ImGuiDialog {
public:
    using ImGuiDialog::ImGuiDialog;
    bool IsShown() const override { return shown; }
    bool shown = false;

protected:
    void OnDraw(ImGuiIO&) override {
        ImGui::Begin("##sometimes");
        ImGui::TextUnformatted("shown");
        ImGui::End();
    }
};

TEST_F(OverlayTest, GraphicsObjectsWaitForAShownDialogAndFontsAddedLaterAreBuilt) {
    auto dialog = std::make_unique<SometimesShownDialog>(drawer_.get());
    ImGuiIO& io = drawer_->GetIO();
    PaintFrames(2);
    // Nothing shown: no frame, no renderer objects, no font texture.
    EXPECT_EQ(io.BackendRendererUserData, nullptr);
    EXPECT_EQ(io.Fonts->TexID, ImTextureID{});

    dialog->shown = true;
    PaintFrames(1);
    EXPECT_NE(io.BackendRendererUserData, nullptr);
    EXPECT_NE(io.Fonts->TexID, ImTextureID{});
    const int fonts_before = io.Fonts->Fonts.Size;

    ImFont* added = nullptr;
    drawer_->AddFonts([&](ImFontAtlas& atlas) {
        ImFontConfig config;
        config.SizePixels = 26.0f;
        added = atlas.AddFontDefault(&config);
    });
    EXPECT_FALSE(io.Fonts->IsBuilt());
    PaintFrames(1);
    EXPECT_TRUE(io.Fonts->IsBuilt());
    EXPECT_EQ(io.Fonts->Fonts.Size, fonts_before + 1);
    EXPECT_NE(io.Fonts->TexID, ImTextureID{});
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->IsLoaded());
    dialog.reset();
}

}  // namespace
}  // namespace kiv::ui
