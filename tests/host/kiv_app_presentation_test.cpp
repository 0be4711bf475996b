// SetupPresentation on SDL's dummy video driver: what each kind of graphics
// system leaves set up (drawers, overlays, binds, presenter), the start-up
// failures with their messages, and the window flags at start and when they
// change later.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "host/wobblecrest_app.h"
#include "runtime/cvar/cvar.h"
#include "runtime/logging/log_capture_sink.h"
#include "runtime/ui/key_binds.h"
#include "runtime/ui/sdl_app_context.h"

namespace wobblecrest {
namespace {

class FakePresenter final : public kiv::ui::Presenter {
public:
    bool AttachToWindow(kiv::ui::Window&) override { return true; }
    void DetachFromWindow() override {}
    void Paint(kiv::ui::Window&) override {}
};

class FakeImmediateDrawer final : public kiv::ui::ImmediateDrawer {
public:
    explicit FakeImmediateDrawer(kiv::ui::Presenter** presenter_seen)
        : presenter_seen_(presenter_seen) {}
    void SetPresenter(kiv::ui::Presenter* presenter) override { *presenter_seen_ = presenter; }
    std::unique_ptr<kiv::ui::ImmediateTexture> CreateTexture(uint32_t, uint32_t,
                                                             kiv::ui::ImmediateTextureFilter, bool,
                                                             const uint8_t*) override {
        return nullptr;
    }

private:
    kiv::ui::Presenter** presenter_seen_;
};

// A graphics system of a chosen shape: set-up status, presenter or none,
// immediate-drawer factory or none.
class FakeGraphics final : public kiv::gpu::GraphicsSystem {
public:
    FakeGraphics(uint32_t status, bool with_presenter, bool with_drawer)
        : status_(status), with_presenter_(with_presenter), with_drawer_(with_drawer) {}
    std::string_view name() const override { return "fake"; }
    uint32_t SetupPresentation(kiv::ui::WindowedAppContext&) override { return status_; }
    kiv::ui::Presenter* presenter() override { return with_presenter_ ? &presenter_ : nullptr; }
    std::unique_ptr<kiv::ui::ImmediateDrawer> CreateImmediateDrawer() override {
        if (!with_drawer_) return nullptr;
        return std::make_unique<FakeImmediateDrawer>(&drawer_presenter_);
    }
    bool InitializeShaderStorage(const std::filesystem::path&, uint32_t, bool) override {
        return false;
    }
    const std::filesystem::path& shader_storage_path() const override { return path_; }
    kiv::gpu::GuestOutput* guest_output() override { return nullptr; }

    FakePresenter presenter_;
    kiv::ui::Presenter* drawer_presenter_ = nullptr;

private:
    uint32_t status_;
    bool with_presenter_;
    bool with_drawer_;
    std::filesystem::path path_;
};

class TestApp : public WobblecrestApp {
public:
    using WobblecrestApp::WobblecrestApp;
    void OnConfigureRuntime(kiv::RuntimeConfig& config) override {
        if (graphics) config.graphics_system = std::move(graphics);
    }
    FakeGraphics* configured_graphics() const {
        return static_cast<FakeGraphics*>(runtime_config_.graphics_system.get());
    }
    // The window goes away as in teardown, leaving everything else in place.
    void DropWindow() {
        window_->RemoveInputListener(this);
        window_->RemoveListener(this);
        window_.reset();
    }

    std::unique_ptr<FakeGraphics> graphics;
};

std::set<std::string> BindNames() {
    std::set<std::string> names;
    for (const kiv::ui::KeyBindInfo& bind : kiv::ui::ListBinds()) names.insert(bind.name);
    return names;
}

class KivAppPresentationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        kiv::InitLoggingEarly();
        sink_ = std::make_shared<kiv::LogCaptureSink>();
        kiv::AddSink(sink_);
    }
    void SetUp() override {
        ASSERT_TRUE(context_.Initialize());
        kiv::cvar::SetFlagByName("gpu_plugin", "");
        first_record_ = sink_->total();
    }
    void TearDown() override {
        for (const auto& [flag, text] : kFlagDefaults) kiv::cvar::SetFlagByName(flag, text);
    }
    // Records logged by this test whose text contains `text`.
    static std::vector<kiv::LogCaptureSink::Record> Logged(const std::string& text) {
        std::vector<kiv::LogCaptureSink::Record> found;
        const kiv::LogCaptureSink::Snapshot snapshot = sink_->Read();
        const uint64_t oldest = snapshot.total - snapshot.records.size();
        for (size_t i = 0; i < snapshot.records.size(); ++i) {
            if (oldest + i < first_record_) continue;
            if (snapshot.records[i].text.find(text) != std::string::npos) {
                found.push_back(snapshot.records[i]);
            }
        }
        return found;
    }

    static constexpr std::pair<const char*, const char*> kFlagDefaults[] = {
        {"gpu_plugin", ""}, {"fullscreen", "false"},  {"fullscreen_exclusive", "false"},
        {"resolution", ""}, {"window_width", "1280"}, {"window_height", "720"},
    };
    static inline std::shared_ptr<kiv::LogCaptureSink> sink_;
    static inline uint64_t first_record_ = 0;
    kiv::ui::SDLWindowedAppContext context_;
};

TEST_F(KivAppPresentationTest, FailuresEndStartUpWithTheirMessageAndNoWindow) {
    struct Case {
        const char* name;
        const char* plugin;
        uint32_t status;  // of a configured graphics system; 0 = none configured
        bool initialised_context;
        const char* message;
        bool message_box;
    };
    const Case cases[] = {
        {"unknown plugin", "nonesuch", 0, true,
         "Failed to load GPU plugin 'nonesuch'. See log for details.", true},
        {"set-up status", "", 0xC0000017, true, "Graphics presentation setup failed: C0000017",
         false},
        {"first failing status", "", 0x40000000, true,
         "Graphics presentation setup failed: 40000000", false},
        {"no window", "", 0, false, "Failed to create window", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        first_record_ = sink_->total();
        kiv::ui::SDLWindowedAppContext uninitialised;
        TestApp app(c.initialised_context ? static_cast<kiv::ui::WindowedAppContext&>(context_)
                                          : uninitialised);
        kiv::cvar::SetFlagByName("gpu_plugin", c.plugin);
        if (c.status != 0) app.graphics = std::make_unique<FakeGraphics>(c.status, true, true);

        EXPECT_FALSE(app.SetupPresentation());
        EXPECT_EQ(app.window(), nullptr);
        const auto lines = Logged(c.message);
        ASSERT_FALSE(lines.empty());
        // The whole message, after the line's prefix.
        EXPECT_TRUE(lines.front().text.ends_with("] " + std::string(c.message)))
            << lines.front().text;
        EXPECT_EQ(lines.front().level, spdlog::level::err);
        EXPECT_EQ(lines.front().category, "core");
        // Headless runs log what the message box would have shown.
        EXPECT_EQ(Logged("Message box not shown (headless): " + std::string(c.message)).size(),
                  c.message_box ? 1u : 0u);
        app.OnDestroy();
    }
}

TEST_F(KivAppPresentationTest, GraphicsSystemDecidesDrawersOverlaysAndPresenter) {
    const std::set<std::string> overlay_binds = {"bind_debug_overlay", "bind_console",
                                                 "bind_settings", "bind_achievements",
                                                 "bind_toggle_window"};
    struct Case {
        const char* name;
        bool graphics;  // false: the flag gpu_plugin is empty
        bool presenter;
        bool drawer_factory;
        bool overlays;  // ImGui drawer, FPS overlay and binds
    };
    const Case cases[] = {
        {"no graphics system", false, false, false, false},
        {"presenter and drawer factory", true, true, true, true},
        {"presenter without drawer factory", true, true, false, false},
        {"no presenter", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp app(context_);
        if (c.graphics) {
            // A status just below the failure range still succeeds.
            app.graphics =
                std::make_unique<FakeGraphics>(0x3FFFFFFF, c.presenter, c.drawer_factory);
        }
        ASSERT_TRUE(app.SetupPresentation());
        ASSERT_NE(app.window(), nullptr);
        FakeGraphics* graphics = app.configured_graphics();
        kiv::ui::Presenter* presenter = c.presenter ? &graphics->presenter_ : nullptr;

        EXPECT_EQ(app.window()->presenter(), presenter);
        EXPECT_EQ(app.immediate_drawer() != nullptr, c.overlays);
        if (c.overlays) {
            EXPECT_EQ(graphics->drawer_presenter_, presenter);
        }
        EXPECT_EQ(app.imgui_drawer() != nullptr, c.overlays);
        EXPECT_EQ(app.fps_overlay() != nullptr, c.overlays);
        std::set<std::string> binds = BindNames();
        EXPECT_EQ(
            std::includes(binds.begin(), binds.end(), overlay_binds.begin(), overlay_binds.end()),
            c.overlays);

        app.OnDestroy();
        binds = BindNames();
        for (const std::string& bind : overlay_binds) EXPECT_FALSE(binds.contains(bind)) << bind;
    }
}

TEST_F(KivAppPresentationTest, WindowFollowsItsFlagsAtStartAndWhenTheyChange) {
    kiv::cvar::SetFlagByName("fullscreen", "true");
    kiv::cvar::SetFlagByName("window_width", "800");
    TestApp app(context_);
    ASSERT_TRUE(app.SetupPresentation());
    kiv::ui::Window& window = *app.window();
    EXPECT_TRUE(window.IsShown());
    EXPECT_TRUE(window.IsFullscreen());
    EXPECT_EQ(window.desired_logical_width(), 800u);

    struct Change {
        const char* flag;
        const char* text;
        bool fullscreen;
        kiv::ui::WindowShownState state;
        uint32_t width, height;  // the desired logical size afterwards
    };
    using State = kiv::ui::WindowShownState;
    const Change changes[] = {
        {"fullscreen_exclusive", "true", true, State::kFullscreenExclusive, 800, 720},
        {"fullscreen_exclusive", "false", true, State::kFullscreen, 800, 720},
        {"window_height", "600", true, State::kFullscreen, 800, 600},
        {"resolution", "1024x768", true, State::kFullscreen, 1024, 768},
        {"resolution", "", true, State::kFullscreen, 800, 600},
        {"fullscreen", "no", false, State::kNormal, 800, 600},
        {"fullscreen", "yes", true, State::kFullscreen, 800, 600},
        // Not a truth value the flag takes: the flag and the window stay as they are.
        {"fullscreen", "on", true, State::kFullscreen, 800, 600},
        {"fullscreen", "0", false, State::kNormal, 800, 600},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(std::string(c.flag) + " = '" + c.text + "'");
        std::thread([&c] { kiv::cvar::SetFlagByName(c.flag, c.text); }).join();
        context_.RunOneTurn(0);
        EXPECT_EQ(window.IsFullscreen(), c.fullscreen);
        EXPECT_EQ(window.shown_state(), c.state);
        EXPECT_EQ(window.desired_logical_width(), c.width);
        EXPECT_EQ(window.desired_logical_height(), c.height);
    }
    // Windowed again, the window takes the logical size it was given meanwhile.
    int width = 0, height = 0;
    SDL_GetWindowSize(window.sdl_window(), &width, &height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    app.OnDestroy();
}

TEST_F(KivAppPresentationTest, ChangePostedBeforeTheWindowWentAwayDoesNothing) {
    TestApp app(context_);
    ASSERT_TRUE(app.SetupPresentation());
    std::thread([] { kiv::cvar::SetFlagByName("resolution", "1024x768"); }).join();
    ASSERT_TRUE(context_.HasPendingFunctions());
    app.DropWindow();
    context_.RunOneTurn(0);
    EXPECT_FALSE(context_.HasPendingFunctions());
    EXPECT_EQ(app.window(), nullptr);
    app.OnDestroy();
}

}  // namespace
}  // namespace wobblecrest
