#include "host/kiv_app.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "host/program_flags.h"
#include "host/wobblecrest_app.h"
#include "project/generated/default/image_info.h"
#include "runtime/cvar/cvar.h"
#include "runtime/filesystem/filesystem.h"
#include "runtime/logging/log_capture_sink.h"
#include "runtime/logging/logging.h"
#include "runtime/ui/sdl_app_context.h"

namespace wobblecrest {
namespace {

class TestApp : public KivApp {
public:
    explicit TestApp(kiv::ui::WindowedAppContext& context)
        : KivApp(context, "TestApp", kImageInfo, "") {}
    bool ConstructRuntime(const kiv::PathConfig& paths) override {
        constructed_with.push_back(paths.game_data_root);
        return construct_result;
    }
    void LaunchModule() override { ++launches; }
    void OnWindowResized(uint32_t w, uint32_t h) override { resized = {w, h}; }
    void OnWindowLogicalResized(uint32_t w, uint32_t h) override { logical = {w, h}; }
    void MarkClosing() { closing_ = true; }

    bool construct_result = true;
    std::vector<std::filesystem::path> constructed_with;
    int launches = 0;
    std::pair<uint32_t, uint32_t> resized{99, 99}, logical{99, 99};
};

// Records the order of SetupEnvironment's hooks and sends the log file to a
// folder of the test's own.
class EnvironmentApp : public KivApp {
public:
    EnvironmentApp(kiv::ui::WindowedAppContext& context, std::filesystem::path log_folder)
        : KivApp(context, "EnvironmentApp", kImageInfo, ""), log_folder_(std::move(log_folder)) {}
    void OnConfigurePaths(kiv::PathConfig& paths) override {
        calls.push_back("paths");
        configured = paths;
    }
    void OnConfigureLogging(kiv::LogConfig& config) override {
        calls.push_back("logging");
        logging = config;
        config.log_folder = log_folder_;
    }
    void OnEnvironmentReady() override {
        calls.push_back(log_sink_ ? "ready with sink" : "ready without sink");
    }

    std::vector<std::string> calls;
    kiv::PathConfig configured;
    kiv::LogConfig logging;

private:
    std::filesystem::path log_folder_;
};

class KivAppTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(context_.Initialize()); }
    kiv::ui::SDLWindowedAppContext context_;
};

TEST_F(KivAppTest, SetupEnvironmentDecidesPathsThenLoggingThenReportsReady) {
    for (const char* flag :
         {"game_data_root", "user_data_root", "update_data_root", "cache_root", "metadata_root"}) {
        ASSERT_TRUE(kiv::cvar::SetFlagByName(flag, ""));
    }
    ASSERT_TRUE(kiv::cvar::SetFlagByName("log_level", "info"));
    ASSERT_TRUE(kiv::cvar::SetFlagByName("log_verbose", "true"));
    const std::filesystem::path logs =
        std::filesystem::temp_directory_path() / ("kiv_app_env_" + std::to_string(getpid()));
    EnvironmentApp app(context_, logs);
    ASSERT_TRUE(app.SetupEnvironment());
    kiv::cvar::SetFlagByName("log_verbose", "false");

    EXPECT_EQ(app.calls, (std::vector<std::string>{"paths", "logging", "ready with sink"}));
    const std::filesystem::path program = kiv::filesystem::GetExecutableFolder();
    const std::filesystem::path user = kiv::filesystem::GetUserFolder() / "EnvironmentApp";
    EXPECT_TRUE(app.configured.game_data_root.empty());
    EXPECT_EQ(app.configured.user_data_root, user);
    EXPECT_TRUE(app.configured.update_data_root.empty());
    EXPECT_EQ(app.configured.cache_root, user / "cache");
    EXPECT_TRUE(app.configured.metadata_root.empty());
    EXPECT_EQ(app.configured.config_path, program / "EnvironmentApp.toml");
    EXPECT_EQ(app.paths().cache_root, user / "cache");
    EXPECT_EQ(app.paths().config_path, program / "EnvironmentApp.toml");

    EXPECT_EQ(app.logging.app_name, "EnvironmentApp");
    EXPECT_EQ(app.logging.log_folder, program / "logs");
    EXPECT_EQ(app.logging.level, spdlog::level::trace) << "log_verbose turns info into trace";

    // The ring holds the start-up lines written after it was added.
    ASSERT_NE(app.log_sink(), nullptr);
    std::vector<std::string> core_lines;
    for (const auto& record : app.log_sink()->Read().records) {
        if (record.category == "core") core_lines.push_back(record.text);
    }
    ASSERT_GE(core_lines.size(), 3u);
    EXPECT_NE(core_lines[0].find("EnvironmentApp starting"), std::string::npos) << core_lines[0];
    EXPECT_NE(core_lines[1].find("  User data:      " + user.string()), std::string::npos);
    EXPECT_NE(core_lines[2].find("  Cache root:     " + (user / "cache").string()),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(logs / "EnvironmentApp.log"));
    std::filesystem::remove_all(logs);
}

TEST_F(KivAppTest, ResumeCallbackLaunchesQuitsOrDoesNothingWhenClosing) {
    TestApp app(context_);
    kiv::PathConfig paths;
    paths.game_data_root = "/games/one";
    auto resume = app.MakeResumeCallback();

    resume(paths);
    EXPECT_EQ(app.launches, 1);
    EXPECT_FALSE(context_.HasQuitFromUIThread());

    app.construct_result = false;
    resume(paths);
    EXPECT_EQ(app.launches, 1);
    EXPECT_TRUE(context_.HasQuitFromUIThread());

    app.MarkClosing();
    resume(paths);
    EXPECT_EQ(app.constructed_with.size(), 2u);
}

TEST_F(KivAppTest, ClosingLogsAndEndsTheProcessWithZero) {
    TestApp app(context_);
    kiv::ui::UIEvent event;
    EXPECT_EXIT(
        {
            kiv::InitLoggingEarly();  // stderr, where the death test looks
            app.OnClosing(event);
        },
        ::testing::ExitedWithCode(0),
        "Window closing, shutting down\\.\\.\\..*Title terminated; hard-exiting process\\.");
}

TEST_F(KivAppTest, ResizeReportsZeroWhileHiddenAndThePixelSizeWhileShown) {
    TestApp app(context_);
    kiv::ui::UIEvent event;
    app.OnResize(event);  // no window yet: nothing
    EXPECT_EQ(app.resized, std::make_pair(99u, 99u));
    ASSERT_TRUE(app.SetupPresentation());
    // Open showed the window; a hidden one reports 0 x 0.
    app.OnResize(event);
    EXPECT_EQ(app.resized, std::make_pair(1280u, 720u));
    EXPECT_EQ(app.logical, std::make_pair(1280u, 720u));
    SDL_HideWindow(app.window()->sdl_window());
    context_.RunOneTurn(0);
    app.OnResize(event);
    EXPECT_EQ(app.resized, std::make_pair(0u, 0u));
    app.OnDestroy();
}

TEST_F(KivAppTest, WindowFlagChangesReachTheWindowOnTheUIThreadUntilTeardown) {
    TestApp app(context_);
    ASSERT_TRUE(app.SetupPresentation());
    EXPECT_EQ(app.window()->title(), "TestApp [Thornkit-v0.10.1-Release]");
    std::thread([] { kiv::cvar::SetFlagByName("fullscreen", "yes"); }).join();
    EXPECT_FALSE(app.window()->IsFullscreen());  // not before the UI thread runs the task
    context_.RunOneTurn(0);
    EXPECT_TRUE(app.window()->IsFullscreen());
    kiv::cvar::SetFlagByName("fullscreen", "false");
    context_.RunOneTurn(0);
    EXPECT_FALSE(app.window()->IsFullscreen());

    app.OnDestroy();
    EXPECT_EQ(app.window(), nullptr);
    // After teardown a change posts nothing.
    kiv::cvar::SetFlagByName("fullscreen", "true");
    EXPECT_FALSE(context_.HasPendingFunctions());
    kiv::cvar::SetFlagByName("fullscreen", "false");
}

TEST_F(KivAppTest, EnvironmentReadySwitchesToFullscreenOnlyForTheExactLauncherWord) {
    // A plugin set here keeps OnEnvironmentReady from choosing "xenos", which
    // later tests of this process could not load on the dummy driver.
    ASSERT_TRUE(kiv::cvar::SetFlagByName("gpu_plugin", ""));
    WobblecrestApp app(context_);
    const std::pair<const char*, bool> modes[] = {
        {"bigpicture", true}, {"BigPicture", false}, {"bigpicture ", false}, {"", false}};
    for (const auto& [mode, fullscreen] : modes) {
        kiv::cvar::SetFlagByName("fullscreen", "false");
        setenv("KETTLEBROOK_MODE", mode, 1);
        app.OnEnvironmentReady();
        EXPECT_EQ(kiv::cvar::GetFlagText("fullscreen"), fullscreen ? "true" : "false")
            << "mode '" << mode << "'";
    }
    unsetenv("KETTLEBROOK_MODE");
    kiv::cvar::SetFlagByName("fullscreen", "false");
}

// The flag's source is process-wide state: each of the next two tests needs a
// process where nobody has set gpu_plugin yet (CTest runs every test alone).
TEST_F(KivAppTest, EnvironmentReadyDefaultsAnUnsetPluginToXenos) {
    if (kiv::cvar::GetFlagSource("gpu_plugin") != kiv::cvar::kSourceUnset) {
        GTEST_SKIP() << "gpu_plugin was set earlier in this process";
    }
    WobblecrestApp app(context_);
    app.OnEnvironmentReady();
    EXPECT_EQ(FLAGS_gpu_plugin, "xenos");
}

TEST_F(KivAppTest, EnvironmentReadyKeepsAPluginTheUserGave) {
    if (kiv::cvar::GetFlagSource("gpu_plugin") != kiv::cvar::kSourceUnset) {
        GTEST_SKIP() << "gpu_plugin was set earlier in this process";
    }
    const char* argv[] = {"program", "--gpu_plugin="};
    ASSERT_TRUE(kiv::cvar::ParseCommandLine(2, argv).ok());
    WobblecrestApp app(context_);
    app.OnEnvironmentReady();
    EXPECT_EQ(FLAGS_gpu_plugin, "");
}

}  // namespace
}  // namespace wobblecrest
