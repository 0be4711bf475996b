// Placeholder, replaced by issue 18 (game data, saved progress and save storage).
//
// LiveServices: stands in for the Xbox Live user services until the game-data and saves work builds
// them. It only carries the link-down byte that the frame loop writes.
#pragma once

#include <cstdint>

#include "game/engine/memory/game_alloc.h"

namespace game {

class GameApp;

class LiveServices : public GameAllocated {
public:
    static LiveServices* Get();
    // Destroys an old instance and makes a new one; true when it exists.
    static bool Create(GameApp* app);
    static void Destroy();

    void Update(float seconds);

    uint8_t linkDown = 0;
};

}  // namespace game
