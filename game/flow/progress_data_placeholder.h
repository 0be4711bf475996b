// Placeholder, replaced by issue 18 (game data, saved progress and save storage).
//
// ProgressData: stands in for the game's progress store until the game-data and saves work builds
// it. It only keeps the front-screen-ready byte.
#pragma once

#include <cstdint>

#include "game/engine/memory/game_alloc.h"

namespace game {

class GameApp;

class ProgressData : public GameAllocated {
public:
    static ProgressData* Get();
    // Destroys an old store, makes a new one; true when it exists.
    static bool Create(GameApp* app);
    static void Destroy();

    void Update(float seconds);
    // Sets frontScreenReady; always true.
    bool MarkFrontScreenReady();

    uint8_t frontScreenReady = 0;
};

}  // namespace game
