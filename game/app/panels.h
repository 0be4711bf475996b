// The listener base of the controllers' panels and the four panel classes:
// their construction and destruction. What the panels do (open, show, hide,
// handle events) belongs to the menus and popups; until that is built their
// handler sub-objects consume nothing and nothing registers them.
//
// MenuListener, the base the menu input feeds, lives with MenuInput.
#pragma once

#include <cstdint>

#include "game/app/app_mode.h"
#include "game/app/modes_constants.h"
#include "game/world/menu_input.h"

namespace game {

class GameFlowController;
class UiElement;
class World;

class OverlayPanel : public MenuListener {
public:
    explicit OverlayPanel(bool flag_byte) : panelFlag(flag_byte ? 1 : 0) {}

    ModeHandler inputHandler;  // registered with the InputManager by Open
    ModeHandler uiHandler;
    int32_t state = kPanelStateHidden;
    int32_t word = 0;
    uint8_t visible = 0;
    FlowVec2 position = kPanelPosition;
    uint8_t panelFlag;
    int32_t answer = 0;
};

class ScreenOverlay : public MenuListener {
public:
    explicit ScreenOverlay(AppMode* owner) : owner(owner) {}

    ModeHandler inputHandler;  // registered with the InputManager by Load
    ModeHandler uiHandler;
    AppMode* owner;
    int32_t word = 0;
    uint8_t open = 0;
    int32_t words[6] = {};
    float value = 0.0f;
    int32_t requestedMode = -1;
    int32_t wordsB[2] = {};
};

class MessagePopup : public MenuListener {
public:
    MessagePopup() = default;

    ModeHandler uiHandler;
    UiElement* layout = nullptr;
    int32_t state = kPanelStateHidden;
    uint8_t open = 0;
    uint8_t bytes[2] = {0, 0};
    FlowVec2 position = kPanelPosition;
};

class GamePanel : public MenuListener {
public:
    GamePanel(GameFlowController* owner, World* world) : owner(owner), world(world) {}

    ModeHandler inputHandler;
    int32_t word = 0;
    GameFlowController* owner;
    World* world;
    int32_t words[6] = {};
    int32_t id = -1;
    uint8_t panelByte = 0;
};

}  // namespace game
