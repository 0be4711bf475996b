// AppMode: the abstract base of the application modes. GameApp drives one
// mode at a time (currentMode) and builds the one requested in pendingMode at
// the start of its next update. Modes live in game memory (tag 19).
//
// A mode's background build runs on a loader thread and meets the main thread
// only through `busy` and `cancelRequested`, which it polls in WaitWhileBusy.
// Both are atomics (release stores, acquire loads); a mode whose loader may
// still run cancels it and waits for it before it dies.
#pragma once

#include <atomic>
#include <cstdint>

#include "game/engine/input/input_event.h"
#include "game/engine/input/input_listener.h"
#include "game/engine/memory/game_alloc.h"

namespace game {

class GameApp;
class AppMode;

// The kinds CreateAppMode builds, as GetKind answers and pendingMode names them.
inline constexpr int32_t kModeStartupScreen = 1;
inline constexpr int32_t kModeMenuController = 2;
inline constexpr int32_t kModeGameFlowController = 3;
inline constexpr int32_t kModePictureScreen = 4;
inline constexpr int32_t kModeLayerScreen = 5;

// A handler sub-object through which the InputManager or the UiManager reaches
// a mode or panel. It consumes nothing until its owner's behaviour is built.
class ModeHandler : public InputListener {
public:
    bool HandleInput(const InputEvent& /*event*/) override { return false; }
};

class AppMode : public GameAllocated {
public:
    explicit AppMode(GameApp* owner) : owner(owner) {}
    virtual ~AppMode();
    AppMode(const AppMode&) = delete;
    AppMode& operator=(const AppMode&) = delete;

    // Once, right after construction; currentMode is null meanwhile.
    virtual void Enter() {}
    virtual void Step(float /*step_seconds*/) {}
    virtual void Draw() {}
    virtual int32_t GetKind() const = 0;
    virtual bool CanPause() const { return false; }
    virtual bool ShouldEndLoop() const { return false; }
    virtual bool ShouldEndLoopAlt() const { return false; }
    virtual bool AcceptsPadChange(int32_t /*pad*/) const { return false; }
    virtual void SetBusy(bool value) { busy.store(value, std::memory_order_release); }
    virtual void RequestCancel() { cancelRequested.store(true, std::memory_order_release); }
    // Set by a kind's loader thread while it runs; a mode being destroyed
    // cancels a running loader and waits until it clears this.
    void SetLoaderRunning(bool running) { loaderRunning.store(running, std::memory_order_release); }

    uint8_t ready = 0;
    GameApp* owner;
    uint8_t requests[2] = {0, 0};
    uint8_t padFlags[4] = {0, 0, 0, 0};
    std::atomic<bool> busy{false};
    std::atomic<bool> cancelRequested{false};

protected:
    // For kinds that run a background build: cancels it and waits until the
    // loader has finished (call from the kind's destructor, before the kind's
    // own fields go; the base's destructor does it last of all).
    void CancelAndWaitForLoader();

private:
    std::atomic<bool> loaderRunning{false};
};

// The factory: kinds 1 to 5, allocated with tag 19; null for any other kind or
// when no memory is left.
AppMode* CreateAppMode(GameApp* owner, int32_t kind);

// For tests: asked for the kinds the factory does not make itself, so a test
// can watch a switch from inside a mode; null (the default) makes none.
using TestModeFactory = AppMode* (*)(GameApp* owner, int32_t kind);
void SetTestModeFactory(TestModeFactory factory);

// The wait point of a background build: sleeps in steps of kBusyPollMs while
// the mode is busy, not cancelled and no online session exists. True unless
// the build was cancelled.
bool WaitWhileBusy(AppMode* mode);

// WaitWhileBusy on backgroundBuildMode, for loaders that take a plain callback.
extern std::atomic<AppMode*> backgroundBuildMode;
bool BackgroundBuildYield();

}  // namespace game
