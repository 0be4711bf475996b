// ConstructRuntime and the launch task on a KivApp without a window: the
// checks and their messages, the runtime built from the program's image
// description, and the game's main thread run to its end.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/kiv_app.h"
#include "platform/d3d/device.h"
#include "platform/d3d/device_wiring.h"
#include "platform/xapi/files/file_api.h"
#include "platform/xapi/files/file_api_wiring.h"
#include "project/generated/default/image_info.h"
#include "runtime/audio/audio_system.h"
#include "runtime/logging/log_capture_sink.h"
#include "runtime/ui/sdl_app_context.h"
#include "tools/xex_writer/demo_image_constants.h"
#include "tools/xex_writer/xex_writer.h"

namespace wobblecrest {
namespace {

namespace fs = std::filesystem;

const PPCFuncMapping kEmptyTable[] = {{0, nullptr}};

// A game start-up that runs until the test lets it end.
std::atomic<bool> g_entered{false};
std::atomic<bool> g_release{false};
void BlockingEntry(PPCContext&, uint8_t*) {
    g_entered = true;
    while (!g_release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
const PPCFuncMapping kBlockingTable[] = {{tools::kDemoEntryPoint, BlockingEntry}, {0, nullptr}};

// A game start-up that returns at once (the game's own main loops until the
// window closes).
void ReturningEntry(PPCContext&, uint8_t*) {}
const PPCFuncMapping kReturningTable[] = {{tools::kDemoEntryPoint, ReturningEntry}, {0, nullptr}};

// Lets a blocked start-up end when a test leaves early, so that teardown's
// join of the watcher cannot hang.
struct ReleaseOnExit {
    ~ReleaseOnExit() { g_release = true; }
};

std::atomic<kiv::kernel::KernelState*> g_post_setup_state{nullptr};
void RecordPostSetup(kiv::kernel::KernelState* state) { g_post_setup_state = state; }

class RuntimeApp : public KivApp {
public:
    RuntimeApp(kiv::ui::WindowedAppContext& context, const PPCImageInfo& info)
        : KivApp(context, "RuntimeApp", info, "") {}
    void OnResolveEntryModule(std::string& entry) override {
        if (!entry_override.empty()) entry = entry_override;
    }
    void OnModuleLoaded() override { ++modules_loaded; }
    void OnRuntimeReady() override { ++runtimes_ready; }
    void OnGuestThreadCreated(kiv::system::XThread* thread) override { created = thread; }
    void OnGuestThreadExited(kiv::system::XThread* thread) override { exited = thread; }
    void MarkClosing() { closing_ = true; }
    void UseGraphics(std::unique_ptr<kiv::gpu::GraphicsSystem> graphics) {
        runtime_config_.graphics_system = std::move(graphics);
    }

    std::string entry_override;
    int modules_loaded = 0;
    int runtimes_ready = 0;
    kiv::system::XThread* created = nullptr;
    std::atomic<kiv::system::XThread*> exited = nullptr;
};

// A graphics system with no output: the device it reaches draws nothing.
class NoOutputGraphics : public kiv::gpu::GraphicsSystem {
public:
    std::string_view name() const override { return "no output"; }
    uint32_t SetupPresentation(kiv::ui::WindowedAppContext&) override { return 0; }
    kiv::ui::Presenter* presenter() override { return nullptr; }
    std::unique_ptr<kiv::ui::ImmediateDrawer> CreateImmediateDrawer() override { return nullptr; }
    bool InitializeShaderStorage(const std::filesystem::path& root, uint32_t title_id,
                                 bool blocking) override {
        storage_calls.push_back({root, title_id, blocking});
        return false;
    }
    struct StorageCall {
        std::filesystem::path root;
        uint32_t title_id;
        bool blocking;
    };
    std::vector<StorageCall> storage_calls;
    const std::filesystem::path& shader_storage_path() const override { return path_; }
    kiv::gpu::GuestOutput* guest_output() override { return nullptr; }

private:
    std::filesystem::path path_;
};

// The graphics system a device made now would draw through.
kiv::gpu::GraphicsSystem* DeviceGraphics() {
    d3d::D3DPresentParameters parameters;
    d3d::D3DDevice* device = nullptr;
    if (d3d::Direct3D_CreateDevice(0, 0, nullptr, 0, &parameters, &device) < 0) return nullptr;
    kiv::gpu::GraphicsSystem* graphics = device->graphics;
    d3d::D3DDevice_Release(device);
    return graphics;
}

class KivAppRuntimeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        kiv::InitLoggingEarly();
        sink_ = std::make_shared<kiv::LogCaptureSink>();
        sink_->set_pattern("%v");  // the message alone, to compare byte for byte
        kiv::AddSink(sink_);
    }
    void SetUp() override {
        ASSERT_TRUE(context_.Initialize());
        root_ = fs::temp_directory_path() / ("kiv_app_runtime_" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "game");
        paths_.game_data_root = root_ / "game";
        paths_.cache_root = root_ / "cache";
    }
    void TearDown() override { fs::remove_all(root_); }

    static bool Logged(const std::string& text) {
        for (const auto& record : sink_->Read().records) {
            if (record.text.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Records logged after the running total was `since`.
    static std::vector<kiv::LogCaptureSink::Record> RecordsSince(uint64_t since) {
        kiv::LogCaptureSink::Snapshot snapshot = sink_->Read();
        const size_t count = static_cast<size_t>(
            std::min<uint64_t>(snapshot.total - since, snapshot.records.size()));
        return {snapshot.records.end() - static_cast<ptrdiff_t>(count), snapshot.records.end()};
    }
    static int CountSince(uint64_t since, std::string_view category, int level,
                          const std::string& text) {
        int count = 0;
        for (const auto& record : RecordsSince(since)) {
            if (record.category == category && record.level == level && record.text == text) {
                ++count;
            }
        }
        return count;
    }
    void WriteDemoImage(const fs::path& path) {
        std::string error;
        fs::create_directories(path.parent_path());
        ASSERT_TRUE(tools::WriteFile(path, tools::WriteXex(tools::DemoXexSpec()), error)) << error;
    }
    // Turns the loop until the app asks to quit (or a generous bound).
    void RunUntilQuit() {
        for (int turn = 0; turn < 500 && !context_.HasQuitFromUIThread(); ++turn) {
            context_.RunOneTurn(10);
        }
    }

    static inline std::shared_ptr<kiv::LogCaptureSink> sink_;
    kiv::ui::SDLWindowedAppContext context_;
    fs::path root_;
    kiv::PathConfig paths_;
};

struct FailureCase {
    const char* name;
    void (*prepare)(kiv::PathConfig& paths, const fs::path& root);
    PPCImageInfo info;
    const char* entry_override;
    std::string message;  // {root} stands for the temporary folder
    bool message_box;     // also shown to the user
    bool runtime_kept;    // created before the failing step, kept for teardown
};

// The program's image description with a test table: the table's own entry
// runs (the program's binding of an image's entry to GameEntry is left out).
PPCImageInfo WithTable(const PPCFuncMapping* table) {
    PPCImageInfo info = kImageInfo;
    info.function_table = table;
    info.post_setup = nullptr;
    return info;
}

PPCImageInfo WithGuestHeap() {
    PPCImageInfo info = kImageInfo;
    info.init_guest_heap = true;
    return info;
}

TEST_F(KivAppRuntimeTest, EachFailedCheckLogsItsMessageAndReturnsFalse) {
    const FailureCase cases[] = {
        {"no game data root", [](kiv::PathConfig& p, const fs::path&) { p.game_data_root.clear(); },
         kImageInfo, "", "--game_data_root was not provided.", true, false},
        {"root missing",
         [](kiv::PathConfig& p, const fs::path& r) { p.game_data_root = r / "missing"; },
         kImageInfo, "", "--game_data_root does not exist: {root}/missing", true, false},
        {"root is a file",
         [](kiv::PathConfig& p, const fs::path& r) {
             std::ofstream(r / "file") << "x";
             p.game_data_root = r / "file";
         },
         kImageInfo, "", "--game_data_root does not exist: {root}/file", true, false},
        // Its status cannot be read: a failed check, not an uncaught error.
        {"root is a symlink loop",
         [](kiv::PathConfig& p, const fs::path& r) {
             fs::create_symlink(r / "loop", r / "loop");
             p.game_data_root = r / "loop";
         },
         kImageInfo, "", "--game_data_root does not exist: {root}/loop", true, false},
        {"runtime setup refuses an empty function table", [](kiv::PathConfig&, const fs::path&) {},
         WithTable(kEmptyTable), "", "Runtime setup failed: C000000D", false, true},
        {"entry module missing", [](kiv::PathConfig&, const fs::path&) {}, kImageInfo, "",
         "Entrypoint XEX not found: {root}/game/default.xex", true, true},
        {"entry module is a symlink loop",
         [](kiv::PathConfig&, const fs::path& r) {
             fs::create_symlink(r / "game" / "default.xex", r / "game" / "default.xex");
         },
         kImageInfo, "", "Entrypoint XEX not found: {root}/game/default.xex", true, true},
        {"a capital prefix stays part of the path",
         [](kiv::PathConfig&, const fs::path& r) {
             std::ofstream(r / "game" / "default.xex") << "x";
         },
         kImageInfo, "GAME:\\default.xex",
         "Entrypoint XEX not found: {root}/game/GAME:/default.xex", true, true},
        {"not an executable image",
         [](kiv::PathConfig&, const fs::path& r) {
             std::ofstream(r / "game" / "default.xex") << "not an image";
         },
         kImageInfo, "", "Failed to load XEX (game:\\default.xex): C000007B", true, true},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root_ / "game");
        fs::create_directories(root_ / "game");
        kiv::PathConfig paths = paths_;
        c.prepare(paths, root_);
        RuntimeApp app(context_, c.info);
        app.entry_override = c.entry_override;
        uint64_t before = sink_->total();
        EXPECT_FALSE(app.ConstructRuntime(paths));
        std::string message = c.message;
        if (size_t at = message.find("{root}"); at != std::string::npos) {
            message.replace(at, 6, root_.string());
        }
        EXPECT_EQ(CountSince(before, "core", spdlog::level::err, message), 1) << message;
        // Headless, the message box leaves its own line instead of a window.
        EXPECT_EQ(CountSince(before, "ui", spdlog::level::info,
                             "Message box not shown (headless): " + message),
                  c.message_box ? 1 : 0);
        EXPECT_EQ(app.runtime() != nullptr, c.runtime_kept);
        EXPECT_EQ(app.runtimes_ready, 0);
        app.OnDestroy();
    }
}

TEST_F(KivAppRuntimeTest, AnImageThatAsksForAGuestHeapCannotRun) {
    WriteDemoImage(root_ / "game" / "default.xex");
    RuntimeApp app(context_, WithGuestHeap());
    uint64_t before = sink_->total();
    EXPECT_FALSE(app.ConstructRuntime(paths_));
    EXPECT_EQ(CountSince(before, "core", spdlog::level::err, "Failed to initialize kivcrt heap"),
              1);
    EXPECT_EQ(CountSince(before, "ui", spdlog::level::info,
                         "Message box not shown (headless): Failed to initialize kivcrt heap"),
              0);
    EXPECT_NE(app.runtime(), nullptr);
    EXPECT_EQ(app.modules_loaded, 1);
    EXPECT_EQ(app.runtimes_ready, 0);
    app.OnDestroy();
}

TEST_F(KivAppRuntimeTest, DiscPathFromTheHookLoadsTheImageAndTheMainThreadRunsToItsEnd) {
    WriteDemoImage(root_ / "game" / "sub" / "title.xex");
    PPCImageInfo info = WithTable(kReturningTable);
    info.post_setup = RecordPostSetup;
    g_post_setup_state = nullptr;
    RuntimeApp app(context_, info);
    app.entry_override = "d:\\sub\\title.xex";
    ASSERT_TRUE(app.ConstructRuntime(paths_));
    EXPECT_EQ(g_post_setup_state.load(), app.runtime()->kernel_state());
    EXPECT_EQ(app.modules_loaded, 1);
    EXPECT_EQ(app.runtimes_ready, 1);
    ASSERT_NE(app.runtime(), nullptr);
    EXPECT_EQ(app.runtime()->kernel_state()->title_id(), tools::kDemoTitleId);
    EXPECT_EQ(app.runtime()->game_data_root(), root_ / "game");

    app.LaunchModule();
    EXPECT_EQ(app.created, nullptr);  // the launch runs on a later loop turn
    RunUntilQuit();
    EXPECT_TRUE(context_.HasQuitFromUIThread());
    EXPECT_NE(app.created, nullptr);
    EXPECT_EQ(app.exited.load(), app.created);
    EXPECT_TRUE(Logged("Execution complete"));
    // No window and no overlay: nothing keeps input from the game.
    EXPECT_TRUE(app.IsInputActive());
    app.OnDestroy();
}

TEST_F(KivAppRuntimeTest, ShaderStorageIsSetUpOnlyWithATitleIdAndACacheRoot) {
    const struct {
        const char* name;
        bool title_id;
        bool cache_root;
    } cases[] = {{"both", true, true}, {"title id 0", false, true}, {"no cache root", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tools::XexSpec spec = tools::DemoXexSpec();
        spec.with_execution_info = c.title_id;
        std::string error;
        ASSERT_TRUE(tools::WriteFile(root_ / "game" / "default.xex", tools::WriteXex(spec), error));
        kiv::PathConfig paths = paths_;
        if (!c.cache_root) paths.cache_root.clear();
        RuntimeApp app(context_, WithTable(kReturningTable));
        auto graphics = std::make_unique<NoOutputGraphics>();
        NoOutputGraphics* given = graphics.get();
        app.UseGraphics(std::move(graphics));
        ASSERT_TRUE(app.ConstructRuntime(paths));
        uint64_t before = sink_->total();
        app.LaunchModule();
        for (int turn = 0; turn < 500 && app.exited.load() == nullptr; ++turn) {
            context_.RunOneTurn(10);
        }
        ASSERT_NE(app.exited.load(), nullptr);
        const std::string line = "Initializing shader storage for title 4E4C07B3...";
        if (c.title_id && c.cache_root) {
            ASSERT_EQ(given->storage_calls.size(), 1u);
            EXPECT_EQ(given->storage_calls[0].root, paths.cache_root);
            EXPECT_EQ(given->storage_calls[0].title_id, tools::kDemoTitleId);
            EXPECT_TRUE(given->storage_calls[0].blocking);
            EXPECT_EQ(CountSince(before, "core", spdlog::level::info, line), 1);
        } else {
            EXPECT_TRUE(given->storage_calls.empty());
            for (const auto& record : RecordsSince(before)) {
                EXPECT_EQ(record.text.find("Initializing shader storage"), std::string::npos);
            }
        }
        app.OnDestroy();
    }
}

// The watcher reports the end only once the game's start-up has returned.
TEST_F(KivAppRuntimeTest, WatcherWaitsForTheRunningMainThread) {
    WriteDemoImage(root_ / "game" / "default.xex");
    g_entered = false;
    g_release = false;
    ReleaseOnExit release;
    RuntimeApp app(context_, WithTable(kBlockingTable));
    ASSERT_TRUE(app.ConstructRuntime(paths_));
    uint64_t before = sink_->total();
    app.LaunchModule();
    for (int turn = 0; turn < 500 && !g_entered; ++turn) context_.RunOneTurn(10);
    ASSERT_TRUE(g_entered.load());
    for (int turn = 0; turn < 10; ++turn) context_.RunOneTurn(5);
    EXPECT_EQ(app.exited.load(), nullptr);
    EXPECT_FALSE(context_.HasQuitFromUIThread());
    EXPECT_EQ(CountSince(before, "core", spdlog::level::info, "Execution complete"), 0);

    g_release = true;
    RunUntilQuit();
    EXPECT_TRUE(context_.HasQuitFromUIThread());
    EXPECT_EQ(app.exited.load(), app.created);
    EXPECT_EQ(CountSince(before, "core", spdlog::level::info, "Execution complete"), 1);
    app.OnDestroy();
}

// Runs in the death test's own process: the window is closed through SDL
// while the game's main thread is still inside its start-up. Returning from
// here (or exiting with another code) fails the test.
void CloseTheWindowWhileTheGameRuns(kiv::ui::SDLWindowedAppContext& context,
                                    const kiv::PathConfig& paths, const fs::path& root) {
    g_entered = false;
    g_release = false;
    RuntimeApp app(context, WithTable(kBlockingTable));
    if (!app.SetupPresentation() || !app.window() || !app.ConstructRuntime(paths)) {
        std::fputs("start-up failed\n", stderr);
        std::_Exit(3);
    }
    app.LaunchModule();
    for (int turn = 0; turn < 500 && !g_entered; ++turn) context.RunOneTurn(10);
    // The image is in memory; the game folder of this process can go now,
    // as no teardown runs after the close.
    fs::remove_all(root);
    if (!g_entered || app.exited.load() != nullptr) {
        std::fputs("the game's main thread is not running\n", stderr);
        std::_Exit(4);
    }
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(app.window()->sdl_window());
    SDL_PushEvent(&close);
    for (int turn = 0; turn < 100; ++turn) context.RunOneTurn(10);
    std::fputs("the process outlived the close\n", stderr);
    std::_Exit(5);
}

TEST_F(KivAppRuntimeTest, ClosingTheWindowWhileTheGameRunsEndsTheProcessWithZero) {
    WriteDemoImage(root_ / "game" / "default.xex");
    // The child starts afresh: forking a process with a running game thread is not sound.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(CloseTheWindowWhileTheGameRuns(context_, paths_, root_),
                ::testing::ExitedWithCode(0),
                "Window closing, shutting down\\.\\.\\..*Terminating title 4E4C07B3.*"
                "Title terminated; hard-exiting process\\.");
}

// Runs in the death test's own process: a signal's quit (SDL_QUIT) arrives
// while the game's main thread is inside its start-up, and teardown follows as
// in main. The start-up is let go after a while, so a teardown that waits for
// it returns here and fails the test rather than hanging it.
void QuitFromASignalWhileTheGameRuns(kiv::ui::SDLWindowedAppContext& context,
                                     const kiv::PathConfig& paths) {
    g_entered = false;
    g_release = false;
    RuntimeApp app(context, WithTable(kBlockingTable));
    if (!app.ConstructRuntime(paths)) std::_Exit(3);
    app.LaunchModule();
    for (int turn = 0; turn < 500 && !g_entered; ++turn) context.RunOneTurn(10);
    if (!g_entered) std::_Exit(4);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    for (int turn = 0; turn < 100 && !context.HasQuitFromUIThread(); ++turn) {
        context.RunOneTurn(10);
    }
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        g_release = true;
    }).detach();
    app.OnDestroy();
    std::fputs("teardown waited for the game\n", stderr);
    std::_Exit(5);
}

TEST_F(KivAppRuntimeTest, QuitFromASignalWhileTheGameRunsEndsTheProcessWithZero) {
    WriteDemoImage(root_ / "game" / "default.xex");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(QuitFromASignalWhileTheGameRuns(context_, paths_), ::testing::ExitedWithCode(0),
                "Quit while the game runs, shutting down\\.\\.\\..*Terminating title 4E4C07B3.*"
                "Title terminated; hard-exiting process\\.");
}

TEST_F(KivAppRuntimeTest, RuntimeGetsAudioFileRootsAndTheDeviceItsGraphicsUntilTeardown) {
    WriteDemoImage(root_ / "game" / "default.xex");
    fs::create_directories(root_ / "update" / "Media");
    std::ofstream(root_ / "update" / "Media" / "patch.bin") << "p";
    paths_.update_data_root = root_ / "update";
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // an output on any machine
    RuntimeApp app(context_, kImageInfo);
    ASSERT_TRUE(app.SetupPresentation());  // fills the runtime configuration
    auto graphics = std::make_unique<NoOutputGraphics>();
    kiv::gpu::GraphicsSystem* given = graphics.get();
    app.UseGraphics(std::move(graphics));
    xapi::SetGameFolder({});
    xapi::SetUpdateFolder({});
    ASSERT_TRUE(app.ConstructRuntime(paths_));

    // The game's paths resolve into the roots the runtime was built with.
    EXPECT_EQ(xapi::ResolveGamePath("game:\\default.xex"), root_ / "game" / "default.xex");
    EXPECT_EQ(xapi::ResolveGamePath("update:\\media\\patch.bin"),
              root_ / "update" / "Media" / "patch.bin");
    kiv::audio::AudioSystem* audio = app.runtime()->audio_system();
    ASSERT_NE(audio, nullptr);
    const float frame[2] = {0.5f, -0.5f};
    EXPECT_EQ(audio->QueueFrames(frame, 1), 1u);
    EXPECT_EQ(DeviceGraphics(), given);

    app.OnDestroy();
    EXPECT_EQ(DeviceGraphics(), nullptr);
    xapi::SetGameFolder({});
    xapi::SetUpdateFolder({});
}

TEST_F(KivAppRuntimeTest, LaunchWithoutAnImageQuits) {
    RuntimeApp app(context_, kImageInfo);
    app.LaunchModule();
    RunUntilQuit();
    EXPECT_TRUE(context_.HasQuitFromUIThread());
    EXPECT_TRUE(Logged("Failed to launch module"));
    EXPECT_EQ(app.created, nullptr);
    app.OnDestroy();
}

TEST_F(KivAppRuntimeTest, WatcherPostsNoQuitWhileClosing) {
    WriteDemoImage(root_ / "game" / "default.xex");
    RuntimeApp app(context_, WithTable(kReturningTable));
    ASSERT_TRUE(app.ConstructRuntime(paths_));
    app.MarkClosing();
    app.LaunchModule();
    for (int turn = 0; turn < 500 && app.exited.load() == nullptr; ++turn) context_.RunOneTurn(10);
    ASSERT_NE(app.exited.load(), nullptr);
    app.OnDestroy();  // joins the watcher: whatever it posted is queued by now
    context_.ExecutePendingFunctionsFromUIThread(true);
    EXPECT_FALSE(context_.HasQuitFromUIThread());
}

}  // namespace
}  // namespace wobblecrest
