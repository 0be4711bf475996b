// The four front-end mode kinds: their construction (every field in order
// with its first value) and destruction. What they do belongs to the menus
// and screens; until that is built they step, draw and answer like the base.
#pragma once

#include <cstdint>

#include "game/app/app_mode.h"
#include "game/app/game_flow_controller.h"

namespace game {

// Kind 1: the start-up screen.
class StartupScreen : public AppMode {
public:
    explicit StartupScreen(GameApp* owner) : AppMode(owner) {}
    int32_t GetKind() const override { return kModeStartupScreen; }

    ModeHandler inputHandler;
    int32_t ids[7] = {-1, -1, -1, -1, -1, -1, -1};
    int32_t word = 0;
    float floats[9] = {};
    int32_t words[3] = {};
};

// Kind 2: the front-end menus.
class MenuController : public AppMode {
public:
    explicit MenuController(GameApp* owner) : AppMode(owner) {}
    int32_t GetKind() const override { return kModeMenuController; }

    ModeHandler uiHandler;
    ModeHandler inputHandler;  // the one registered with the InputManager
    int32_t word = 0;
    int32_t ids[2] = {-1, -1};
    int32_t words[7] = {};
    float floatsA[2] = {};
    uint8_t bytesA[4] = {};
    int32_t state = 0;
    float floatsB[2] = {};
    uint8_t stateFlag = 1;
    int32_t wordB = 0;
    uint8_t bytesB[2] = {};
    int32_t wordsB[6] = {};
};

// Kind 4: full-screen pictures over a layout, with music.
class PictureScreen : public AppMode {
public:
    explicit PictureScreen(GameApp* owner) : AppMode(owner) {}
    int32_t GetKind() const override { return kModePictureScreen; }

    ModeHandler uiHandler;
    ModeHandler inputHandler;
    int32_t id = -1;
    int32_t word = 0;
    float value = 0.0f;
    int32_t words[3] = {};
    uint8_t flag = 0;
};

// Kind 5: a screen on its own UI layer; no handler of its own.
class LayerScreen : public AppMode {
public:
    explicit LayerScreen(GameApp* owner) : AppMode(owner) {}
    int32_t GetKind() const override { return kModeLayerScreen; }

    int32_t id = -1;
    int32_t words[3] = {};
};

}  // namespace game
