// The setup screen painted by the "xenos" presenter on a real window, one
// screenshot per state kept as PNG files in the working folder, and a package
// dropped on the window unpacked for real.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "fake_unpack.h"
#include "host/package/game_folder.h"
#include "host/setup/setup_constants.h"
#include "host/setup/setup_dialog.h"
#include "host/setup/setup_layout.h"
#include "runtime/ui/imgui/imgui_drawer.h"
#include "tests/host/package/package_fixtures.h"
#include "tests/support/gl/imgui_window_fixture.h"

namespace wobblecrest {
namespace {

using kiv::gpu::testing::Near;
using kiv::gpu::testing::Pixel;
using kiv::gpu::testing::Screenshot;

Pixel FromPacked(ImU32 c) {
    return Pixel{static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8),
                 static_cast<uint8_t>(c >> 16), 255};
}

// A colour drawn with alpha over the panel.
Pixel OverPanel(ImU32 c) {
    const Pixel top = FromPacked(c);
    const Pixel under = FromPacked(setup::kPanelFill);
    const float a = static_cast<float>(c >> 24) / 255.0f;
    auto mix = [&](uint8_t t, uint8_t u) { return static_cast<uint8_t>(u + (t - u) * a + 0.5f); };
    return Pixel{mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 255};
}

bool WaitForState(const SetupDialog& dialog, SetupState state) {
    for (int i = 0; i < 10000 && dialog.state() != state; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return dialog.state() == state;
}

class SetupScreenTest : public kiv::gpu::testing::ImGuiWindowTest {
protected:
    void TearDown() override {
        if (dialog_ && dialog_->state() == SetupState::kWorking) unpack_.Finish(false);
        dialog_.reset();
        ImGuiWindowTest::TearDown();
    }

    void Make(SetupActions actions) {
        dialog_ = std::make_unique<SetupDialog>(
            drawer_.get(), immediate_.get(),
            [this](SetupDialog::Task task) { posted_.push_back(task); }, [this] { ++continued_; },
            [] {}, std::move(actions));
    }
    Screenshot Shot(const std::string& name) {
        Paint();
        Paint();
        return Capture(name);
    }
    setup::ContentFrame Frame(const Screenshot& shot) const {
        return setup::ComputeContentFrame(static_cast<float>(shot.width),
                                          static_cast<float>(shot.height));
    }
    // The first row inside the panel where the pixel at x has the colour.
    int RowOf(const Screenshot& shot, uint32_t x, Pixel colour) const {
        const setup::ContentFrame f = Frame(shot);
        for (uint32_t y = static_cast<uint32_t>(f.top); y < shot.height - 44; ++y) {
            if (Near(shot.At(x, y), colour, 2)) return static_cast<int>(y);
        }
        return -1;
    }

    testing::FakeUnpack unpack_;
    std::unique_ptr<SetupDialog> dialog_;
    std::vector<SetupDialog::Task> posted_;
    int continued_ = 0;
};

TEST_F(SetupScreenTest, EachStateOnScreen) {
    Make(unpack_.Actions());
    const Screenshot idle = Shot("setup_idle");
    const setup::ContentFrame f = Frame(idle);
    ASSERT_TRUE(f.wide) << idle.width << "x" << idle.height;
    const uint32_t x0 = static_cast<uint32_t>(f.panel_left + 32);
    const uint32_t right = static_cast<uint32_t>(f.panel_left + f.panel_width - 32);
    const uint32_t bottom = idle.height - 45;
    EXPECT_TRUE(Near(idle.At(4, 100), FromPacked(setup::kWindowBackground), 1));
    EXPECT_TRUE(Near(idle.At(x0 - 16, static_cast<uint32_t>(f.top) + 16),
                     FromPacked(setup::kPanelFill), 1));
    // The drop zone's dashes, the primary button and the icon in the left column.
    EXPECT_TRUE(idle.Contains(x0, static_cast<uint32_t>(f.top), right, bottom,
                              FromPacked(setup::kDropDash), 6));
    EXPECT_TRUE(idle.Contains(x0, static_cast<uint32_t>(f.top), right, bottom,
                              FromPacked(setup::kAccent), 1));
    EXPECT_FALSE(
        Near(idle.At(static_cast<uint32_t>(f.left) + 84, static_cast<uint32_t>(f.top) + 84),
             FromPacked(setup::kWindowBackground), 4))
        << "icon";

    unpack_.SetSteps({{30 * 1048576, 100 * 1048576, "default.xex"}});
    dialog_->Start("/dumps/4E4C07B3/000D0000/0123456789ABCDEF0123456789ABCDEF01234567");
    unpack_.WaitUntilRunning();
    const Screenshot working = Shot("setup_working");
    const float w = f.panel_width - 64;
    const uint32_t filled = x0 + static_cast<uint32_t>(w * 0.15f);
    const int bar = RowOf(working, filled, FromPacked(setup::kAccent));
    ASSERT_GE(bar, 0) << "no progress fill";
    EXPECT_TRUE(Near(working.At(x0 + static_cast<uint32_t>(w * 0.25f), bar + 2),
                     FromPacked(setup::kAccent), 2));
    EXPECT_TRUE(Near(working.At(x0 + static_cast<uint32_t>(w * 0.6f), bar + 2),
                     FromPacked(setup::kProgressTrack), 2))
        << "the rest of the track is empty";

    unpack_.Finish(false, "The package is incomplete or damaged.");
    ASSERT_TRUE(WaitForState(*dialog_, SetupState::kFailed));
    const Screenshot failed = Shot("setup_failed");
    EXPECT_TRUE(failed.Contains(x0, static_cast<uint32_t>(f.top), right, bottom,
                                OverPanel(setup::kErrorFill), 2))
        << "error box";
    EXPECT_TRUE(failed.Contains(x0, static_cast<uint32_t>(f.top), right, bottom,
                                FromPacked(setup::kErrorText), 40))
        << "error text";

    unpack_.SetSteps({{100 * 1048576, 100 * 1048576, "media/last.bin"}});
    dialog_->Start("/dumps/again");
    unpack_.WaitUntilRunning();
    unpack_.Finish(true);
    ASSERT_TRUE(WaitForState(*dialog_, SetupState::kDone));
    const Screenshot done = Shot("setup_done");
    const int full = RowOf(done, filled, FromPacked(setup::kAccent));
    ASSERT_GE(full, 0);
    EXPECT_TRUE(Near(done.At(right - 8, full + 2), FromPacked(setup::kAccent), 2)) << "full bar";
    EXPECT_EQ(posted_.size(), 1u) << "continue posted once";
}

// The in-screen browser on its own, over an empty window.
class BrowserDialog final : public kiv::ui::ImGuiDialog {
public:
    BrowserDialog(kiv::ui::ImGuiDrawer* drawer, const std::filesystem::path& start)
        : ImGuiDialog(drawer) {
        browser_.Open(false, start);
    }

protected:
    void OnDraw(ImGuiIO& io) override { browser_.Draw(io.DisplaySize); }

private:
    FileBrowser browser_;
};

TEST_F(SetupScreenTest, InScreenBrowserShowsOverTheWindow) {
    testing::TempFolder folder;
    std::filesystem::create_directories(folder / "dumps");
    testing::WriteFile(folder / "ABCDEF0123456789", "package");
    BrowserDialog browser(drawer_.get(), folder.path());
    const Screenshot shot = Shot("setup_browser");
    // A panel in the middle, its list in the screen's background colour.
    const uint32_t left = shot.width / 2 - static_cast<uint32_t>(setup::kBrowserWidth / 2);
    EXPECT_TRUE(Near(shot.At(left + 4, shot.height / 2), FromPacked(setup::kPanelFill), 1));
    EXPECT_TRUE(
        Near(shot.At(shot.width / 2, shot.height / 2), FromPacked(setup::kWindowBackground), 1));
    EXPECT_FALSE(Near(shot.At(4, 4), FromPacked(setup::kPanelFill), 1));
}

// What the application does with a file dropped on its window.
class DropForwarder final : public kiv::ui::WindowListener {
public:
    explicit DropForwarder(SetupDialog& dialog) : dialog_(dialog) {}
    void OnFileDrop(kiv::ui::FileDropEvent& event) override {
        const SetupState state = dialog_.state();
        if (state != SetupState::kWorking && state != SetupState::kDone) {
            const std::u8string path = event.path().u8string();
            dialog_.Start(std::string(path.begin(), path.end()));
        }
    }

private:
    SetupDialog& dialog_;
};

TEST_F(SetupScreenTest, PackageDroppedOnTheWindowIsUnpacked) {
    testing::TempFolder program;
    testing::TempFolder inputs;
    SetProgramFolderOverride(program.path());
    tools::PackageBuilder builder;
    builder.AddFile("default.xex", "program");
    builder.AddFile("data.bin", testing::Pattern(50'000, 3));
    testing::WritePackage(builder, inputs / "ABCDEF0123456789");

    Make(DefaultSetupActions());
    DropForwarder forwarder(*dialog_);
    window_->AddListener(&forwarder);
    Paint();
    SDL_Event drop{};
    drop.type = SDL_DROPFILE;
    drop.drop.windowID = SDL_GetWindowID(window_->sdl_window());
    drop.drop.file = SDL_strdup((inputs / "ABCDEF0123456789").c_str());
    ASSERT_EQ(SDL_PushEvent(&drop), 1);
    context_->RunOneTurn(0);
    EXPECT_NE(dialog_->state(), SetupState::kIdle) << "the drop started the unpack";
    EXPECT_TRUE(WaitForState(*dialog_, SetupState::kDone)) << dialog_->error();
    EXPECT_TRUE(IsGameInstalled());
    Shot("setup_dropped_done");
    window_->RemoveListener(&forwarder);
    SetProgramFolderOverride({});
}

}  // namespace
}  // namespace wobblecrest
