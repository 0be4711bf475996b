// The mode kinds as they are built, the factory, and the background build's
// wait point.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "game/app/mode_kinds.h"
#include "game/app/panels.h"
#include "tests/game/app/app_fixture.h"

namespace game {
namespace {

using AppModeTest = SingletonsFixture;

TEST_F(AppModeTest, TheFactoryBuildsKindsOneToFive) {
    GameApp app;
    for (int32_t kind : {0, -1, 6}) EXPECT_EQ(CreateAppMode(&app, kind), nullptr) << kind;
    for (int32_t kind = 1; kind <= 5; ++kind) {
        AppMode* mode = CreateAppMode(&app, kind);
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->GetKind(), kind);
        EXPECT_EQ(mode->owner, &app);
        EXPECT_EQ(mode->ready, 0);
        EXPECT_FALSE(mode->busy.load());
        EXPECT_FALSE(mode->cancelRequested.load());
        EXPECT_FALSE(mode->ShouldEndLoop() || mode->ShouldEndLoopAlt() || mode->CanPause());
        delete mode;
    }
}

TEST_F(AppModeTest, NewControllersStartInTheirFirstState) {
    GameFlowController flow(nullptr);
    EXPECT_EQ(flow.mode, 0);
    EXPECT_EQ(flow.world, nullptr);
    EXPECT_EQ(flow.firstPanel, nullptr);
    EXPECT_EQ(flow.secondPanel, nullptr);
    EXPECT_EQ(flow.gamePanel, nullptr);
    EXPECT_EQ(flow.messagePopup, nullptr);
    EXPECT_EQ(flow.screenOverlay, nullptr);
    EXPECT_TRUE(flow.nameList.empty());
    EXPECT_EQ(flow.id23, -1);
    EXPECT_EQ(flow.word13c, 1);
    EXPECT_EQ(flow.byte19b, 1);
    EXPECT_FLOAT_EQ(flow.scales29[1], 1.0f);

    MenuController menu(nullptr);
    EXPECT_EQ(menu.state, 0);
    EXPECT_EQ(menu.stateFlag, 1);
    EXPECT_EQ(menu.ids[0], -1);

    StartupScreen startup(nullptr);
    EXPECT_EQ(startup.ids[6], -1);
    PictureScreen pictures(nullptr);
    EXPECT_EQ(pictures.id, -1);
    LayerScreen layer(nullptr);
    EXPECT_EQ(layer.id, -1);
}

TEST(PanelTest, PanelsStartHiddenWithNothingHeld) {
    OverlayPanel overlay(true);
    EXPECT_EQ(overlay.state, kPanelStateHidden);
    EXPECT_EQ(overlay.visible, 0);
    EXPECT_EQ(overlay.panelFlag, 1);
    for (uint32_t port = 0; port < 4; ++port) {
        EXPECT_EQ(overlay.heldButtons[port], 0u);
        EXPECT_EQ(overlay.pads[port].buttons, 0u);
        EXPECT_EQ(overlay.pads[port].connected, 0);
    }
    ScreenOverlay screen(nullptr);
    EXPECT_EQ(screen.requestedMode, -1);
    EXPECT_EQ(screen.open, 0);
    MessagePopup popup;
    EXPECT_EQ(popup.state, kPanelStateHidden);
    EXPECT_EQ(popup.layout, nullptr);
    GamePanel panel(nullptr, nullptr);
    EXPECT_EQ(panel.id, -1);
    EXPECT_FALSE(panel.HandleInput(InputEvent{}));
}

TEST_F(AppModeTest, WaitWhileBusyReturnsAtOnceUnlessBusy) {
    RecordingMode mode(nullptr);
    EXPECT_TRUE(WaitWhileBusy(&mode));
    mode.SetBusy(true);
    mode.RequestCancel();
    EXPECT_FALSE(WaitWhileBusy(&mode));  // cancelled: at once, busy or not
}

TEST_F(AppModeTest, ALoaderWaitingWhileBusyIsFreedByCancel) {
    RecordingMode mode(nullptr);
    mode.SetBusy(true);
    std::atomic<int> result{-1};
    std::thread loader([&] { result = WaitWhileBusy(&mode) ? 1 : 0; });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(result.load(), -1);  // still waiting
    mode.RequestCancel();
    loader.join();
    EXPECT_EQ(result.load(), 0);

    // Busy cleared: the build goes on.
    RecordingMode other(nullptr);
    other.SetBusy(true);
    std::thread resumed([&] { result = WaitWhileBusy(&other) ? 1 : 0; });
    other.SetBusy(false);
    resumed.join();
    EXPECT_EQ(result.load(), 1);
}

// Destroying a mode whose loader still runs cancels the loader and waits for it.
TEST_F(AppModeTest, DestroyingAModeCancelsAndWaitsForItsLoader) {
    AppMode* mode = new (kMemoryTagGameObject) RecordingMode(nullptr);
    mode->SetBusy(true);
    mode->SetLoaderRunning(true);
    std::atomic<bool> loader_done{false};
    std::thread loader([mode, &loader_done] {
        while (WaitWhileBusy(mode)) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        loader_done = true;
        mode->SetLoaderRunning(false);
    });
    delete mode;
    EXPECT_TRUE(loader_done.load());
    loader.join();
}

}  // namespace
}  // namespace game
