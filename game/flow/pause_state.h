// PauseState: the user's pause state, held by GameApp. The frame update reads
// `paused` (the game stops stepping) and rendering `drawWhilePaused`.
#pragma once

#include <cstdint>

#include "game/engine/memory/game_alloc.h"

namespace game {

struct StartupSettings;

class PauseState : public GameAllocated {
public:
    PauseState() = default;
    ~PauseState() { loaded = 0; }

    // Copies the language and the renderer option, marks the state loaded; always true.
    bool Init(const StartupSettings& settings);
    // The per-frame step; always 5 (go on).
    int32_t Update();
    // When paused differs from value: both paused and drawWhilePaused become value.
    void SetPaused(bool value);

    uint8_t loaded = 0;
    int32_t language = 1;
    uint8_t rendererOption = 0;
    uint8_t paused = 0;
    uint8_t drawWhilePaused = 0;
    int32_t words[9] = {};
    int32_t ids[3] = {-1, -1, -1};
};

}  // namespace game
