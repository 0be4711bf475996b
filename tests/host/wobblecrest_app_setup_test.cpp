// The first start of WobblecrestApp in-process, on SDL's dummy video driver:
// the setup screen on an ImGui drawer without a presenter (nothing is painted,
// so the unpack is checked but the screen never continues) and the file
// dropped on the window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "host/package/game_folder.h"
#include "host/program_flags.h"
#include "host/setup/setup_fonts.h"
#include "host/wobblecrest_app.h"
#include "runtime/cvar/cvar.h"
#include "runtime/ui/sdl_app_context.h"
#include "runtime/ui/system_fonts.h"
#include "tools/package_writer/package_builder.h"

namespace wobblecrest {
namespace {

namespace fs = std::filesystem;

class WobblecrestAppSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(context_.Initialize());
        root_ = fs::temp_directory_path() / ("wobblecrest_app_setup_" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "program");
        SetProgramFolderOverride(root_ / "program");
        kiv::cvar::SetFlagByName("game", "");
    }
    void TearDown() override {
        SetProgramFolderOverride({});
        kiv::cvar::SetFlagByName("game", "");
        fs::remove_all(root_);
    }

    fs::path WritePackage(const std::string& name) {
        tools::PackageBuilder builder;
        builder.AddFile("default.xex", "image of " + name);
        std::string error;
        const fs::path path = root_ / name;
        EXPECT_TRUE(builder.Write(path, error)) << error;
        return path;
    }

    static bool WaitForState(const SetupDialog& dialog, SetupState state) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (dialog.state() != state) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    kiv::ui::SDLWindowedAppContext context_;
    fs::path root_;
};

TEST_F(WobblecrestAppSetupTest, DropStartsTheSetupWhileItWaitsAndIsIgnoredOnceDone) {
    const fs::path first = WritePackage("first.pkg");
    const fs::path second = WritePackage("second.pkg");
    WobblecrestApp app(context_);
    ASSERT_TRUE(app.SetupPresentation());
    app.SetupOverlays(nullptr, nullptr);  // a drawer, so the screen can exist
    app.window()->SetFullscreen(true);
    int resumed = 0;
    auto final_paths = app.OnFinalizePaths({}, [&](const kiv::PathConfig&) { ++resumed; });
    EXPECT_FALSE(final_paths.has_value());
    // The screen brings its fonts as it opens (where the system has one).
    if (kiv::ui::FindSansSerifFont(false)) {
        EXPECT_GT(app.imgui_drawer()->GetIO().Fonts->Fonts.Size, 1);
    }
    EXPECT_EQ(app.window()->title(), "Wobblecrest Recomp");
    EXPECT_FALSE(app.window()->IsFullscreen()) << "the screen is shown windowed";
    ASSERT_NE(app.setup_dialog(), nullptr);
    EXPECT_EQ(app.setup_dialog()->state(), SetupState::kIdle) << "no --game: waits for a choice";

    app.OnFileDropped(first);
    EXPECT_NE(app.setup_dialog()->state(), SetupState::kIdle);
    ASSERT_TRUE(WaitForState(*app.setup_dialog(), SetupState::kDone))
        << app.setup_dialog()->error();
    EXPECT_TRUE(IsGameInstalled());
    // Done: a later drop changes nothing.
    app.OnFileDropped(second);
    EXPECT_EQ(app.setup_dialog()->state(), SetupState::kDone);
    EXPECT_EQ(app.setup_dialog()->source_name(), "first.pkg");
    EXPECT_EQ(resumed, 0) << "only a painted screen continues";
    app.OnDestroy();
    EXPECT_EQ(app.setup_dialog(), nullptr);
}

TEST_F(WobblecrestAppSetupTest, GameFlagStartsAtOnceAndADropAfterAFailureRetries) {
    kiv::cvar::SetFlagByName("game", (root_ / "missing.pkg").string());
    WobblecrestApp app(context_);
    ASSERT_TRUE(app.SetupPresentation());
    app.SetupOverlays(nullptr, nullptr);
    EXPECT_FALSE(app.OnFinalizePaths({}, [](const kiv::PathConfig&) {}).has_value());
    ASSERT_NE(app.setup_dialog(), nullptr);
    ASSERT_TRUE(WaitForState(*app.setup_dialog(), SetupState::kFailed));
    EXPECT_FALSE(IsGameInstalled());

    app.OnFileDropped(WritePackage("retry.pkg"));
    ASSERT_TRUE(WaitForState(*app.setup_dialog(), SetupState::kDone))
        << app.setup_dialog()->error();
    EXPECT_TRUE(IsGameInstalled());
    app.OnDestroy();
}

TEST_F(WobblecrestAppSetupTest, InstalledGameSkipsTheScreenAndWinsOverTheGivenRoot) {
    fs::create_directories(root_ / "program" / "game");
    std::ofstream(root_ / "program" / "game" / "default.xex") << "x";
    kiv::cvar::SetFlagByName("game", (root_ / "missing.pkg").string());
    WobblecrestApp app(context_);
    ASSERT_TRUE(app.SetupPresentation());
    app.SetupOverlays(nullptr, nullptr);
    kiv::PathConfig paths;
    paths.game_data_root = root_ / "elsewhere";
    auto final_paths = app.OnFinalizePaths(paths, [](const kiv::PathConfig&) {});
    ASSERT_TRUE(final_paths.has_value());
    EXPECT_EQ(final_paths->game_data_root, root_ / "program" / "game");
    EXPECT_EQ(app.setup_dialog(), nullptr);
    // No screen, so none of its fonts: the atlas holds nothing yet.
    EXPECT_EQ(app.imgui_drawer()->GetIO().Fonts->Fonts.Size, 0);
    app.OnDestroy();
}

// The game folder is ready but the game cannot start (its program is no
// executable image): the process must not end as if all went well.
TEST_F(WobblecrestAppSetupTest, AGameThatCannotStartAfterTheSetupScreenIsAFailedStart) {
    fs::create_directories(root_ / "program" / "game");
    std::ofstream(root_ / "program" / "game" / "default.xex") << "not an executable image";
    WobblecrestApp app(context_);
    ASSERT_TRUE(app.SetupPresentation());
    EXPECT_FALSE(app.start_failed());
    kiv::PathConfig paths;
    paths.game_data_root = root_ / "program" / "game";
    paths.user_data_root = root_ / "user";
    paths.cache_root = root_ / "cache";
    app.MakeResumeCallback()(paths);
    EXPECT_TRUE(app.start_failed());
    app.OnDestroy();
}

}  // namespace
}  // namespace wobblecrest
