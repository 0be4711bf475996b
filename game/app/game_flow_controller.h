// Kind 3: the game-flow controller with the world. This is its construction
// (every field in order with its first value) and destruction; what it does
// belongs to the game-flow controller, and until that is built it steps,
// draws and answers like the base.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "game/app/app_mode.h"
#include "game/app/modes_constants.h"
#include "game/engine/memory/game_allocator_adaptor.h"

namespace game {

class GamePanel;
class MessagePopup;
class OverlayPanel;
class ScreenOverlay;
class UiElement;
class World;

class GameFlowController : public AppMode {
public:
    using GameString = std::basic_string<char, std::char_traits<char>, GameAllocatorAdaptor<char>>;

    // Destruction takes the members in reverse: the string list, then the
    // second and the first string.
    explicit GameFlowController(GameApp* owner) : AppMode(owner) {}
    int32_t GetKind() const override { return kModeGameFlowController; }

    ModeHandler inputHandler;  // the one registered with the InputManager
    ModeHandler uiHandler;
    // 1-2
    int32_t mode = 0;
    int32_t nextMode = 0;
    float time = 0.0f;
    // 3-5
    GameString names[2];
    World* world = nullptr;
    uint8_t byte5 = 0;
    // 6: 25 words; the overlay layout is the 15th, the session-event object
    // the 23rd and the requested mode the 24th.
    int32_t words6a[14] = {};
    UiElement* overlayLayout = nullptr;
    int32_t words6b[7] = {};
    void* sessionEvent = nullptr;
    int32_t requestedMode = 0;
    int32_t word6c = 0;
    // 7-9
    int32_t ids7[2] = {-1, -1};
    uint8_t bytes8[4] = {};
    int32_t words9[7] = {};
    // 10
    FlowVec2 vec10 = kFlowVecA;
    FlowColour colour10 = kFlowColourA;
    // 11-13
    int32_t word11a = 0;
    float float11a = 0.0f;
    int32_t word11b = 0;
    int32_t word11c = 0;
    float float11b = 0.0f;
    int32_t word11d = 0;
    int32_t word12 = 0;
    int32_t word13a = 0;
    int32_t word13b = 0;
    float float13 = 0.0f;
    int32_t word13c = 1;
    // 14-17
    FlowVec2 vec14 = kFlowVecA;
    FlowColour colour14 = kFlowColourA;
    int32_t word15 = 0;
    float float15 = 0.0f;
    FlowColour colour16 = kFlowColourA;
    FlowVec2 vec16 = kFlowVecA;
    int32_t word17 = 0;
    float float17 = 0.0f;
    // 18-20
    int32_t ids18[4] = {-1, -1, -1, -1};
    uint8_t byte19a = 0;
    float float19a = 0.0f;
    uint8_t byte19b = 1;
    int32_t word19 = 0;
    float float19b = 0.0f;
    FlowVec2 vecs20[2] = {kFlowVecB, kFlowVecB};
    // 21-23
    float float21 = 0.0f;
    int32_t word21a = 0;
    uint8_t bytes21a[2] = {};
    int32_t word21b = 0;
    uint8_t byte21 = 0;
    int32_t word21c = 0;
    int32_t word22 = 0;
    uint8_t bytes23[5] = {};
    int32_t word23 = 0;
    uint8_t byte23 = 0;
    int32_t id23 = -1;
    // 24-27
    ScreenOverlay* screenOverlay = nullptr;
    int32_t word24 = 0;
    OverlayPanel* firstPanel = nullptr;
    int32_t word25 = 0;
    uint64_t value26 = 0;
    int32_t word26 = 0;
    OverlayPanel* secondPanel = nullptr;
    uint8_t bytes27[3] = {};
    int32_t word27 = 0;
    float float27 = 0.0f;
    // 28-30
    int32_t ids28[2] = {-1, -1};
    int32_t word28a = 0;
    float float28a = 0.0f;
    int32_t words28[3] = {};
    float floats28[2] = {};
    uint8_t bytes29[2] = {};
    int32_t ids29[2] = {-1, -1};
    float scales29[2] = {1.0f, 1.0f};
    int32_t word30 = 0;
    GamePanel* gamePanel = nullptr;
    MessagePopup* messagePopup = nullptr;
    uint8_t byte30 = 0;
    // 31-33
    std::list<GameString, GameAllocatorAdaptor<GameString>> nameList;
    int32_t word32 = 0;
    uint8_t byte33a = 0;
    uint8_t sceneBlocked = 0;
    uint8_t bytes33[2] = {};
    int32_t words33[2] = {};
    float float33 = 0.0f;
};

}  // namespace game
