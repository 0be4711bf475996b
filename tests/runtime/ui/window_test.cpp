#include "runtime/ui/window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/cvar/cvar.h"
#include "runtime/ui/sdl_app_context.h"

namespace kiv::ui {
namespace {

class RecordingListener : public WindowListener {
public:
    RecordingListener(std::vector<std::string>& log, std::string name, bool allow_close = true)
        : log_(log), name_(std::move(name)), allow_close_(allow_close) {}
    void OnOpened(UIEvent&) override { Add("opened"); }
    void OnClosing(UIEvent&) override { Add("closing"); }
    bool OnCloseRequested(UIEvent&) override {
        Add("close requested");
        return allow_close_;
    }
    void OnShownStateChanged(UIEvent& e) override {
        Add("shown state " + std::to_string(static_cast<int>(e.target()->shown_state())));
    }
    void OnResize(UIEvent&) override { Add("resize"); }
    void OnGotFocus(UIEvent&) override { Add("got focus"); }
    void OnLostFocus(UIEvent&) override { Add("lost focus"); }
    void OnFileDrop(FileDropEvent& e) override { Add("drop " + e.path().string()); }

private:
    void Add(const std::string& what) { log_.push_back(name_ + ": " + what); }
    std::vector<std::string>& log_;
    std::string name_;
    bool allow_close_;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(context_.Initialize()) << SDL_GetError();
        window_ = Window::Create(context_, "Test window");
        ASSERT_NE(window_, nullptr) << SDL_GetError();
    }
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void PushWindowEvent(uint8_t what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(window_->sdl_window());
        event.window.event = what;
        Push(event);
    }
    void Turn() { context_.RunOneTurn(0); }

    SDLWindowedAppContext context_;
    std::unique_ptr<Window> window_;
    std::vector<std::string> log_;
};

TEST(WindowCreateTest, RefusesAContextThatIsNotInitialised) {
    SDLWindowedAppContext context;
    EXPECT_EQ(Window::Create(context, "x"), nullptr);
}

TEST_F(WindowTest, StartsHiddenAtTheConfiguredSizeAndOpens) {
    EXPECT_EQ(window_->shown_state(), WindowShownState::kHidden);
    EXPECT_FALSE(window_->IsShown());
    EXPECT_EQ(window_->desired_logical_width(), 1280u);
    EXPECT_EQ(window_->desired_logical_height(), 720u);
    EXPECT_EQ(window_->dpi_scale(), 1.0f);  // the dummy driver reports no DPI
    RecordingListener listener(log_, "a");
    window_->AddListener(&listener);
    EXPECT_TRUE(window_->Open());
    EXPECT_EQ(window_->shown_state(), WindowShownState::kNormal);
    EXPECT_EQ(log_, (std::vector<std::string>{"a: shown state 1", "a: opened"}));
    EXPECT_EQ(window_->width(), 1280u);
    window_->SetTitle("Other");
    EXPECT_STREQ(SDL_GetWindowTitle(window_->sdl_window()), "Other");
    window_->RemoveListener(&listener);
}

TEST_F(WindowTest, ARefusedCloseRequestKeepsTheWindow) {
    RecordingListener a(log_, "a"), b(log_, "b", /*allow_close=*/false);
    window_->AddListener(&a);
    window_->AddListener(&b);
    window_->Open();
    log_.clear();
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    Turn();
    EXPECT_EQ(log_, (std::vector<std::string>{"a: close requested", "b: close requested"}));
    EXPECT_TRUE(window_->IsShown());
    window_->RemoveListener(&a);
    window_->RemoveListener(&b);
}

TEST_F(WindowTest, AnAcceptedCloseRequestNotifiesClosingThenHides) {
    RecordingListener a(log_, "a"), b(log_, "b");
    window_->AddListener(&a);
    window_->AddListener(&b);
    window_->Open();
    log_.clear();
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);  // a second request while closing is ignored
    Turn();
    EXPECT_EQ(log_,
              (std::vector<std::string>{"a: close requested", "b: close requested", "a: closing",
                                        "b: closing", "a: shown state 0", "b: shown state 0"}));
    EXPECT_FALSE(window_->IsShown());
    window_->RemoveListener(&a);
    window_->RemoveListener(&b);
}

TEST_F(WindowTest, FocusResizeAndDropsReachTheListener) {
    RecordingListener a(log_, "a");
    window_->AddListener(&a);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    SDL_Event drop{};
    drop.type = SDL_DROPFILE;
    drop.drop.windowID = SDL_GetWindowID(window_->sdl_window());
    drop.drop.file = SDL_strdup("/tmp/My Game.zip");  // freed by the context after dispatch
    Push(drop);
    // An event of another window is not ours.
    SDL_Event other{};
    other.type = SDL_WINDOWEVENT;
    other.window.windowID = SDL_GetWindowID(window_->sdl_window()) + 1000;
    other.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(other);
    Turn();
    EXPECT_TRUE(window_->HasFocus());
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Turn();
    EXPECT_FALSE(window_->HasFocus());
    EXPECT_EQ(log_, (std::vector<std::string>{"a: got focus", "a: resize",
                                              "a: drop /tmp/My Game.zip", "a: lost focus"}));
    window_->RemoveListener(&a);
}

class RecordingInput : public WindowInputListener {
public:
    RecordingInput(std::vector<std::string>& log, std::string name, bool consume)
        : log_(log), name_(std::move(name)), consume_(consume) {}
    bool OnKeyDown(KeyEvent& e) override {
        log_.push_back(name_ + " down " + SDL_GetKeyName(e.key_code()));
        if (on_key_) on_key_();
        return consume_;
    }
    void OnKeyUp(KeyEvent&) override { log_.push_back(name_ + " up"); }
    std::function<void()> on_key_;

private:
    std::vector<std::string>& log_;
    std::string name_;
    bool consume_;
};

TEST_F(WindowTest, InputGoesFromTheHighestZOrderDownUntilHandled) {
    RecordingInput low(log_, "low", false), mid_a(log_, "mid_a", false),
        mid_b(log_, "mid_b", false), top(log_, "top", false), consumer(log_, "consumer", true);
    window_->AddInputListener(&low, 0);
    window_->AddInputListener(&mid_a, 5);
    window_->AddInputListener(&top, 10);
    window_->AddInputListener(&mid_b, 5);
    auto key = [&](uint32_t type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = SDL_GetWindowID(window_->sdl_window());
        e.key.keysym.sym = code;
        Push(e);
        Turn();
    };
    key(SDL_KEYDOWN, SDLK_F3);
    EXPECT_EQ(log_, (std::vector<std::string>{"top down F3", "mid_a down F3", "mid_b down F3",
                                              "low down F3"}));
    log_.clear();
    // A consumer in the middle stops the dispatch; a listener may remove another.
    window_->AddInputListener(&consumer, 7);
    top.on_key_ = [&] { window_->RemoveInputListener(&mid_a); };
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    EXPECT_EQ(log_, (std::vector<std::string>{"top down Escape", "consumer down Escape"}));
    log_.clear();
    key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_EQ(log_, (std::vector<std::string>{"top up", "consumer up", "mid_b up", "low up"}));
}

class CountingPresenter : public Presenter {
public:
    bool AttachToWindow(Window&) override {
        ++attached;
        return accept;
    }
    void DetachFromWindow() override { ++detached; }
    void Paint(Window&) override { ++painted; }
    bool accept = true;
    int attached = 0, detached = 0, painted = 0;
};

TEST_F(WindowTest, PresenterPaintsEachTurnOnlyWhileShown) {
    CountingPresenter first, second, refusing;
    refusing.accept = false;
    window_->SetPresenter(&first);
    Turn();
    EXPECT_EQ(first.painted, 0);  // hidden
    window_->Open();
    Turn();
    Turn();
    EXPECT_EQ(first.painted, 2);
    window_->SetPresenter(&second);
    EXPECT_EQ(first.detached, 1);
    window_->SetPresenter(&refusing);
    EXPECT_EQ(second.detached, 1);
    EXPECT_EQ(window_->presenter(), nullptr);
    EXPECT_EQ(refusing.detached, 0);
    window_->SetPresenter(&second);
    window_.reset();
    EXPECT_EQ(second.detached, 2);
    EXPECT_EQ(second.attached, 2);
}

TEST_F(WindowTest, FullscreenSwitchesBothWays) {
    window_->Open();
    ASSERT_TRUE(window_->SetFullscreen(true));
    EXPECT_TRUE(window_->IsFullscreen());
    window_->RefreshFullscreen();
    EXPECT_TRUE(window_->IsFullscreen());
    ASSERT_TRUE(window_->SetFullscreen(false));
    EXPECT_FALSE(window_->IsFullscreen());
    EXPECT_EQ(window_->shown_state(), WindowShownState::kNormal);
}

TEST_F(WindowTest, MonitorOutOfRangeFallsBackToTheFirst) {
    for (int32_t index : {5, -1, 0}) {
        window_->SetMonitor(index);
        EXPECT_EQ(window_->monitor(), 0) << index;
    }
}

TEST_F(WindowTest, DesiredLogicalSizeResizesAWindowedWindow) {
    window_->Open();
    window_->SetDesiredLogicalSize(800, 600);
    EXPECT_EQ(window_->width(), 800u);
    EXPECT_EQ(window_->height(), 600u);
    window_->SetDesiredLogicalSize(0, 600);  // ignored
    EXPECT_EQ(window_->desired_logical_width(), 800u);
}

}  // namespace
}  // namespace kiv::ui
