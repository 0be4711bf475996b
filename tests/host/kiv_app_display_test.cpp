// The program's application on a real window with the "xenos" plugin (Xvfb in
// the test script): the setup screen of the first start, the overlay binds,
// the full-screen key and the frame counter as it appears on screen. Each
// picture is kept as a PNG in the test's working folder. Skipped without a
// display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "game/app/app_constants.h"
#include "game/render/render_constants.h"
#include "game/ui/color_to_argb.h"
#include "host/package/game_folder.h"
#include "host/wobblecrest_app.h"
#include "runtime/cvar/cvar.h"
#include "runtime/logging/log_capture_sink.h"
#include "runtime/ui/frame_counter.h"
#include "runtime/ui/imgui/settings_dialog.h"
#include "runtime/ui/imgui/ui_drawer.h"
#include "runtime/ui/sdl_app_context.h"
#include "tests/support/gl/gl_window_fixture.h"
#include "tests/support/gl/graphics_drivers.h"
#include "tests/support/sample_shaders.h"
#include "tools/package_writer/package_builder.h"
#include "tools/xex_writer/xex_writer.h"

namespace wobblecrest {
namespace {

namespace fs = std::filesystem;
using kiv::gpu::testing::CaptureLayer;
using kiv::gpu::testing::PinGraphicsDrivers;
using kiv::gpu::testing::Pixel;
using kiv::gpu::testing::Screenshot;

class DisplayApp : public WobblecrestApp {
public:
    DisplayApp(kiv::ui::WindowedAppContext& context, const fs::path& root)
        : WobblecrestApp(context) {
        log_sink_ = std::make_shared<kiv::LogCaptureSink>();
        config_path_ = root / "settings.toml";
    }
};

class KivAppDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') GTEST_SKIP() << "no display";
        unsetenv("SDL_VIDEODRIVER");
        ASSERT_TRUE(context_.Initialize());
        root_ = fs::temp_directory_path() / ("kiv_app_display_" + std::to_string(getpid()));
        fs::create_directories(root_ / "game");
        kiv::cvar::SetFlagByName("gpu_plugin", "xenos");
        kiv::cvar::SetFlagByName("show_fps", "false");
        app_ = std::make_unique<DisplayApp>(context_, root_);
        ASSERT_TRUE(app_->SetupPresentation());
        for (int turn = 0; turn < 100 && !app_->window()->IsShown(); ++turn) {
            context_.RunOneTurn(10);
        }
        presenter_ = dynamic_cast<kiv::ui::LayeredPresenter*>(app_->window()->presenter());
        if (presenter_ == nullptr) GTEST_SKIP() << "no OpenGL 3.3 core context";
        PinGraphicsDrivers();
        presenter_->AddUIDrawer(&capture_, SIZE_MAX);
    }
    void TearDown() override {
        if (presenter_) presenter_->RemoveUIDrawer(&capture_);
        if (app_) app_->OnDestroy();
        app_.reset();
        fs::remove_all(root_);
        kiv::cvar::SetFlagByName("show_fps", "false");
    }

    bool Press(SDL_Keycode key) {
        kiv::ui::KeyEvent event(app_->window(), key, 0, false);
        return app_->OnKeyDown(event);
    }
    // A few loop turns, so that ImGui has sized its windows; the last paint.
    Screenshot Paint(const std::string& name) {
        for (int turn = 0; turn < 5; ++turn) context_.RunOneTurn(0);
        EXPECT_TRUE(capture_.last().WritePng(name + ".png")) << name;
        return capture_.last();
    }
    // The rightmost column inside the box holding a light (text) pixel; -1 for none.
    static int RightmostLight(const Screenshot& shot, uint32_t x0, uint32_t y0, uint32_t x1,
                              uint32_t y1) {
        int rightmost = -1;
        for (uint32_t y = y0; y < y1 && y < shot.height; ++y) {
            for (uint32_t x = x0; x < x1 && x < shot.width; ++x) {
                Pixel p = shot.At(x, y);
                if (p.r > 200 && p.g > 200 && p.b > 200) rightmost = std::max(rightmost, int(x));
            }
        }
        return rightmost;
    }

    static Pixel GameClearColor() {
        const uint32_t argb = game::ColorToArgb(game::kDefaultClearColor);
        return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                static_cast<uint8_t>(argb), 0xFF};
    }
    // Whether every pixel inside the box is within 2 of the colour.
    static bool AllNear(const Screenshot& shot, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1,
                        Pixel color) {
        for (uint32_t y = y0; y < y1 && y < shot.height; ++y) {
            for (uint32_t x = x0; x < x1 && x < shot.width; ++x) {
                if (!kiv::gpu::testing::Near(shot.At(x, y), color, 2)) return false;
            }
        }
        return true;
    }

    kiv::ui::SDLWindowedAppContext context_;
    fs::path root_;
    std::unique_ptr<DisplayApp> app_;
    kiv::ui::LayeredPresenter* presenter_ = nullptr;
    CaptureLayer capture_;
};

TEST_F(KivAppDisplayTest, SetupScreenUnpacksTheGivenPackageAndContinuesIntoTheGame) {
    const std::vector<uint8_t> image = tools::WriteXex(tools::DemoXexSpec());
    tools::PackageBuilder builder;
    builder.AddFile("default.xex", std::string(image.begin(), image.end()));
    std::string error;
    ASSERT_TRUE(builder.Write(root_ / "demo.pkg", error)) << error;
    fs::create_directories(root_ / "program");
    SetProgramFolderOverride(root_ / "program");
    kiv::cvar::SetFlagByName("game", (root_ / "demo.pkg").string());
    app_->window()->SetFullscreen(true);

    EXPECT_FALSE(app_->OnFinalizePaths(app_->paths(), app_->MakeResumeCallback()).has_value());
    EXPECT_FALSE(app_->window()->IsFullscreen());
    ASSERT_NE(app_->setup_dialog(), nullptr);
    EXPECT_NE(app_->setup_dialog()->state(), SetupState::kIdle) << "--game starts at once";
    Paint("setup_screen");
    // Painting continues once the game is in place; the demo's main thread then
    // runs to its end and the application asks to quit.
    for (int turn = 0; turn < 500 && !context_.HasQuitFromUIThread(); ++turn) {
        context_.RunOneTurn(10);
    }
    EXPECT_TRUE(context_.HasQuitFromUIThread());
    ASSERT_NE(app_->runtime(), nullptr);
    EXPECT_EQ(app_->runtime()->game_data_root(), root_ / "program" / "game");
    EXPECT_EQ(app_->setup_dialog(), nullptr);
    EXPECT_TRUE(app_->window()->IsFullscreen());
    kiv::cvar::SetFlagByName("game", "");
    SetProgramFolderOverride({});
}

TEST_F(KivAppDisplayTest, OverlayKeysToggleTheirDialogs) {
    // The achievements overlay reads the runtime's achievements: build one.
    std::string error;
    ASSERT_TRUE(tools::WriteFile(root_ / "game" / "default.xex",
                                 tools::WriteXex(tools::DemoXexSpec()), error));
    kiv::PathConfig paths;
    paths.game_data_root = root_ / "game";
    ASSERT_TRUE(app_->ConstructRuntime(paths));

    struct Key {
        SDL_Keycode key;
        std::function<bool()> shown;
    };
    const Key keys[] = {
        {SDLK_F3, [&] { return app_->debug_overlay() != nullptr; }},
        {SDLK_BACKQUOTE, [&] { return app_->console_dialog() != nullptr; }},
        {SDLK_F4, [&] { return app_->settings_dialog() != nullptr; }},
        {SDLK_F7, [&] { return app_->achievements_overlay() != nullptr; }},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(SDL_GetKeyName(k.key));
        EXPECT_FALSE(k.shown());
        EXPECT_TRUE(Press(k.key));
        EXPECT_TRUE(k.shown());
    }
    Paint("overlays_shown");
    for (const Key& k : keys) {
        SCOPED_TRACE(SDL_GetKeyName(k.key));
        EXPECT_TRUE(Press(k.key));
        EXPECT_FALSE(k.shown());
    }
}

// "vulkan" applied from the overlay would end every later start with "Failed to load GPU
// plugin": the overlay refuses it, and keeps allowing the empty name and a real plugin.
TEST_F(KivAppDisplayTest, SettingsOverlayRefusesAGpuPluginTheNextStartCouldNotLoad) {
    ASSERT_TRUE(Press(SDLK_F4));
    ASSERT_NE(app_->settings_dialog(), nullptr);
    kiv::ui::SettingsModel& model = app_->settings_dialog()->model();
    struct Case {
        const char* name;
        bool applied;
    };
    for (const Case& c : {Case{"vulkan", false}, Case{"", true}, Case{"xenos", true}}) {
        model.Reload();
        model.Find("gpu_plugin")->edit = c.name;
        model.Find("gpu_plugin")->info.value = "before";  // so that the text counts as an edit
        model.Apply();
        EXPECT_EQ(model.Find("gpu_plugin")->error.empty(), c.applied) << c.name;
        EXPECT_EQ(kiv::cvar::GetFlagText("gpu_plugin"), c.applied ? c.name : "xenos") << c.name;
    }
    EXPECT_EQ(model.Find("gpu_plugin")->error, "");
    model.Reload();
    model.Find("gpu_plugin")->edit = "vulkan";
    model.Apply();
    EXPECT_EQ(model.Find("gpu_plugin")->error,
              "Unknown GPU plugin 'vulkan': use xenos, or leave it empty to run without graphics");
    EXPECT_TRUE(Press(SDLK_F4));
}

// The game's main loops until the program ends, so this runs in a process of
// its own that its own teardown ends (exit 0 while the game runs); a failed
// check exits with its own code first.
TEST_F(KivAppDisplayTest, UnlocksWhileTheGameRunsReachTheToast) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::string error;
            // The game's renderer loads its built-in shaders from the game folder.
            if (!tools::WriteFile(root_ / "game" / "default.xex",
                                  tools::WriteXex(tools::DemoXexSpec()), error) ||
                !test_support::WriteSampleShaders(root_ / "game")) {
                std::_Exit(2);
            }
            kiv::PathConfig paths;
            paths.game_data_root = root_ / "game";
            if (!app_->ConstructRuntime(paths)) std::_Exit(3);
            app_->LaunchModule();
            for (int turn = 0; turn < 50; ++turn) context_.RunOneTurn(10);
            if (context_.HasQuitFromUIThread()) std::_Exit(4);  // the game must still run
            // The game's own swaps are the frames the counter counts.
            if (kiv::ui::GetFrameStats().frame_count == 0) std::_Exit(8);
            const uint32_t width = capture_.last().width;
            const uint32_t height = capture_.last().height;
            // The game clears every frame to its clear colour.
            const Pixel clear = GameClearColor();
            Screenshot before = Paint("toast_before");
            if (!AllNear(before, width / 4, height / 2, width * 3 / 4, height, clear)) {
                std::_Exit(5);
            }

            // Unlocks arrive on game threads.
            kiv::AchievementInfo achievement;
            achievement.id = 1;
            achievement.title = "First steps";
            achievement.gamerscore = 10;
            std::thread([&] {
                app_->runtime()->kernel_state()->achievement_manager()->Unlock(achievement);
            }).join();
            Screenshot after = Paint("toast_shown");
            if (AllNear(after, width / 4, height / 2, width * 3 / 4, height, clear)) {
                std::_Exit(6);
            }
            app_->OnDestroy();  // ends the process while the game runs
            std::_Exit(7);
        },
        ::testing::ExitedWithCode(0), "");
}

// Flags that put the frame border's bars inside the game's picture (outer
// coordinate 160, reach -160 on the 1280 x 720 render area): the border
// colour at every edge, the game's clear colour between them. Kept as
// frame_border.png.
TEST_F(KivAppDisplayTest, BorderFlagsPutTheBarsAtThePicturesEdges) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run_game = [this] {
        std::string error;
        if (!tools::WriteFile(root_ / "game" / "default.xex", tools::WriteXex(tools::DemoXexSpec()),
                              error) ||
            !test_support::WriteSampleShaders(root_ / "game")) {
            std::_Exit(2);
        }
        if (!kiv::cvar::SetFlagByName("frame_border_outer", "160") ||
            !kiv::cvar::SetFlagByName("frame_border_reach", "-160")) {
            std::_Exit(3);
        }
        kiv::PathConfig paths;
        paths.game_data_root = root_ / "game";
        if (!app_->ConstructRuntime(paths)) std::_Exit(4);
        app_->LaunchModule();
        for (int turn = 0; turn < 50; ++turn) context_.RunOneTurn(10);
        if (kiv::ui::GetFrameStats().frame_count == 0) std::_Exit(5);
        const Screenshot shot = Paint("frame_border");
        const uint32_t w = shot.width;
        const uint32_t h = shot.height;
        // The bars reach an eighth of the width and two ninths of the height
        // in. The draw list's colour rectangles take stage 0's texture times
        // their colour, and nothing is bound there in the demo's frame: the
        // default colour, black, is the one they show.
        const uint32_t argb = game::ColorToArgb(game::kFrameBorderColor);
        const Pixel border{static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                           static_cast<uint8_t>(argb), 0xFF};
        const uint32_t edges[][2] = {
            {w / 20, h / 2}, {w - w / 20, h / 2}, {w / 2, h / 20}, {w / 2, h - h / 20}};
        for (const auto& p : edges) {
            if (!kiv::gpu::testing::Near(shot.At(p[0], p[1]), border, 2)) std::_Exit(6);
        }
        if (!AllNear(shot, w / 4, h / 3, w * 3 / 4, h * 2 / 3, GameClearColor())) std::_Exit(7);
        app_->OnDestroy();  // ends the process while the game runs
        std::_Exit(8);
    };
    EXPECT_EXIT(run_game(), ::testing::ExitedWithCode(0), "");
}

TEST_F(KivAppDisplayTest, ProviderSetWhileTheDebugOverlayIsShownReachesIt) {
    ASSERT_TRUE(Press(SDLK_F3));
    int calls = 0;
    app_->SetFrameStatsProvider([&calls] {
        ++calls;
        return kiv::ui::FrameStats{};
    });
    Paint("debug_overlay");
    EXPECT_GT(calls, 0);
}

TEST_F(KivAppDisplayTest, GameInputFollowsTheWindowsFocusAndImGuisClaim) {
    SDL_Window* window = app_->window()->sdl_window();
    SDL_SetWindowInputFocus(window);
    for (int turn = 0; turn < 50 && !app_->window()->HasFocus(); ++turn) context_.RunOneTurn(10);
    if (!app_->window()->HasFocus()) GTEST_SKIP() << "the display gives the window no focus";
    EXPECT_TRUE(app_->IsInputActive());
    ASSERT_TRUE(Press(SDLK_F4));
    Paint("settings_for_input");
    // Shown but not typed into: ImGui does not claim the keyboard.
    EXPECT_EQ(app_->IsInputActive(), !app_->imgui_drawer()->GetIO().WantCaptureKeyboard);
    app_->imgui_drawer()->GetIO().WantCaptureKeyboard = true;
    EXPECT_FALSE(app_->IsInputActive());
    ASSERT_TRUE(Press(SDLK_F4));
    EXPECT_TRUE(app_->IsInputActive());  // no overlay: ImGui's claim does not count

    SDL_HideWindow(window);
    for (int turn = 0; turn < 50 && app_->window()->IsShown(); ++turn) context_.RunOneTurn(10);
    EXPECT_FALSE(app_->IsInputActive());
}

TEST_F(KivAppDisplayTest, EscapeSwitchesBetweenFullscreenAndWindowed) {
    ASSERT_FALSE(app_->window()->IsFullscreen());
    EXPECT_TRUE(Press(SDLK_ESCAPE));
    EXPECT_TRUE(app_->window()->IsFullscreen());
    EXPECT_TRUE(Press(SDLK_ESCAPE));
    EXPECT_FALSE(app_->window()->IsFullscreen());
}

TEST_F(KivAppDisplayTest, FrameCounterShowsAtTheTopLeftOnlyWithShowFps) {
    // x/y box around the counter's place (12, 12) and what lies below it.
    constexpr uint32_t kBox[] = {0, 0, 320, 48};
    kiv::ui::ResetFrameCounterForTesting(nullptr);
    Screenshot hidden = Paint("fps_hidden");
    EXPECT_TRUE(hidden.IsBlack(kBox[0], kBox[1], kBox[2], kBox[3]));

    kiv::cvar::SetFlagByName("show_fps", "true");
    Screenshot idle = Paint("fps_before_frames");  // "-- FPS"
    int idle_right = RightmostLight(idle, kBox[0], kBox[1], kBox[2], kBox[3]);
    EXPECT_GT(idle_right, 12);
    EXPECT_TRUE(idle.IsBlack(0, 0, 12, idle.height));  // nothing left of x = 12
    EXPECT_TRUE(idle.IsBlack(0, 60, idle.width, idle.height));

    // 30 frames in half a second: "60 FPS  16.7 ms", a wider line.
    int64_t now = 0;
    kiv::ui::ResetFrameCounterForTesting([&now] { return now; });
    for (int frame = 1; frame <= 30; ++frame) {
        now = frame * 500'000'000LL / 30;
        kiv::ui::CountFrame();
    }
    Screenshot counting = Paint("fps_counting");
    EXPECT_GT(RightmostLight(counting, kBox[0], kBox[1], kBox[2], kBox[3]), idle_right + 40);
    kiv::ui::ResetFrameCounterForTesting(nullptr);
}

}  // namespace
}  // namespace wobblecrest
