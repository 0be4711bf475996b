// ConstructRuntime and the launch task on a KivApp without a window: the
// checks and their messages, the runtime built from the program's image
// description, and the game's main thread run to its end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "host/kiv_app.h"
#include "platform/d3d/device.h"
#include "platform/xapi/files/file_api.h"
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
    bool InitializeShaderStorage(const std::filesystem::path&, uint32_t, bool) override {
        return false;
    }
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
};

PPCImageInfo WithTable(const PPCFuncMapping* table) {
    PPCImageInfo info = kImageInfo;
    info.function_table = table;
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
         kImageInfo, "", "--game_data_root was not provided."},
        {"root missing",
         [](kiv::PathConfig& p, const fs::path& r) { p.game_data_root = r / "missing"; },
         kImageInfo, "", "--game_data_root does not exist: {root}/missing"},
        {"root is a file",
         [](kiv::PathConfig& p, const fs::path& r) {
             std::ofstream(r / "file") << "x";
             p.game_data_root = r / "file";
         },
         kImageInfo, "", "--game_data_root does not exist: {root}/file"},
        {"runtime setup refuses an empty function table", [](kiv::PathConfig&, const fs::path&) {},
         WithTable(kEmptyTable), "", "Runtime setup failed: C000000D"},
        {"entry module missing", [](kiv::PathConfig&, const fs::path&) {}, kImageInfo, "",
         "Entrypoint XEX not found: {root}/game/default.xex"},
        {"a capital prefix stays part of the path",
         [](kiv::PathConfig&, const fs::path& r) {
             std::ofstream(r / "game" / "default.xex") << "x";
         },
         kImageInfo, "GAME:\\default.xex",
         "Entrypoint XEX not found: {root}/game/GAME:/default.xex"},
        {"not an executable image",
         [](kiv::PathConfig&, const fs::path& r) {
             std::ofstream(r / "game" / "default.xex") << "not an image";
         },
         kImageInfo, "", "Failed to load XEX (game:\\default.xex): C000007B"},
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
        EXPECT_TRUE(Logged(message)) << message;
        EXPECT_GT(sink_->total(), before);
        EXPECT_EQ(app.runtimes_ready, 0);
        app.OnDestroy();
    }
}

TEST_F(KivAppRuntimeTest, AnImageThatAsksForAGuestHeapCannotRun) {
    WriteDemoImage(root_ / "game" / "default.xex");
    RuntimeApp app(context_, WithGuestHeap());
    EXPECT_FALSE(app.ConstructRuntime(paths_));
    EXPECT_TRUE(Logged("Failed to initialize kivcrt heap"));
    EXPECT_EQ(app.modules_loaded, 1);
    EXPECT_EQ(app.runtimes_ready, 0);
    app.OnDestroy();
}

TEST_F(KivAppRuntimeTest, DiscPathFromTheHookLoadsTheImageAndTheMainThreadRunsToItsEnd) {
    WriteDemoImage(root_ / "game" / "sub" / "title.xex");
    RuntimeApp app(context_, kImageInfo);
    app.entry_override = "d:\\sub\\title.xex";
    ASSERT_TRUE(app.ConstructRuntime(paths_));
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
    app.OnDestroy();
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
    RuntimeApp app(context_, kImageInfo);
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
