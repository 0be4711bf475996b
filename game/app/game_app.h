// GameApp: the game application, one static object for the whole program.
// main initialises it after the engine singletons exist, updates it once per
// frame and shuts it down at the end; its static exit routine shuts it down
// once more, which then finds nothing left to release.
//
// Init creates the application singletons in fourteen steps, each only while
// every earlier one succeeded; Shutdown releases whatever exists. GameApp
// owns the front screen's layouts and the current mode, and listens to the
// InputManager.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/app/app_constants.h"
#include "game/engine/input/input_event.h"
#include "game/engine/input/input_listener.h"
#include "game/engine/math/vec4.h"
#include "game/engine/memory/game_allocator_adaptor.h"

namespace game {

class AppMode;
class PauseState;
class ResourceManifest;
class UiElement;
struct StartupSettings;

// The four bars Render adds around the render area: their colour, the outer
// coordinate (x of the left ends, y of the top ends) and the reach added to
// the render size for the right and bottom ends. Configuration: the program
// may replace the defaults before main runs.
struct FrameBorder {
    Vec4 color = kFrameBorderColor;
    float outer = kFrameBorderOuter;
    float reach = kFrameBorderReach;
};

class GameApp : public InputListener {
public:
    using GameString = std::basic_string<char, std::char_traits<char>, GameAllocatorAdaptor<char>>;
    using HintList = std::vector<UiElement*, GameAllocatorAdaptor<UiElement*>>;

    GameApp();
    ~GameApp() override;
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    bool HandleInput(const InputEvent& event) override;

    bool Init(const StartupSettings& settings);
    // Safe to run twice, and on a GameApp whose Init failed part-way.
    void Shutdown();

    // Loads the hint area of the front screen; the result is also hintsReady.
    bool LoadFrontScreen();
    bool LoadHintList();
    void UnloadFrontScreen();

    // Applies pendingMode: builds the new mode first, destroys the old one,
    // enters the new one (currentMode null meanwhile). False when nothing was
    // pending or the new mode could not be made (the request stays).
    bool SwitchMode();
    void DestroyMode();

    // One frame of t seconds: 5 to go on, 3 or 2 when the current mode asks
    // the loop to end.
    int32_t Update(float t);
    // One frame's drawing, between the renderer's BeginFrame and EndFrame:
    // the mode's and the UI's submissions, then (unless the user's pause
    // hides the world) the render queue, the line batch, the screen effect,
    // the border bars and the draw list.
    void Render();

    uint8_t initOk = 0;
    uint8_t hintsReady = 0;
    uint8_t systemUiShown = 0;
    int32_t appState = 0;
    AppMode* currentMode = nullptr;
    int32_t pendingMode = 0;
    int32_t startModeKind = 0;
    // Game memory: Shutdown gives its block back, since the object itself
    // outlives the game heap.
    GameString text;
    PauseState* pauseState = nullptr;
    ResourceManifest* resourceManifest = nullptr;
    float stepAccumulator = 0.0f;
    UiElement* hintLayout = nullptr;
    UiElement* pulseLayoutA = nullptr;
    UiElement* pulseLayoutB = nullptr;
    UiElement* frontLayout = nullptr;
    UiElement* hintFrameLayout = nullptr;
    HintList* hintList = nullptr;
    float pulsePhase = 0.0f;
    float hintTimer = 0.0f;
    uint8_t useFixedFrameTime = 0;
    FrameBorder frameBorder;

private:
    // One fixed step of h seconds inside a frame of t seconds.
    void RunFixedStep(float h, float t);
};

}  // namespace game
