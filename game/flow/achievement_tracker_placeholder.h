// Placeholder, replaced by issue 18 (game data, saved progress and save storage).
//
// AchievementTracker: stands in for the game's achievement tracker until the game-data and saves
// work builds it. It records which LiveServices it got.
#pragma once

#include <cstdint>

#include "game/engine/memory/game_alloc.h"

namespace game {

class GameApp;
class LiveServices;

class AchievementTracker : public GameAllocated {
public:
    static AchievementTracker* Get();
    // Destroys an old tracker, makes a new one; true when it exists.
    static bool Create(GameApp* app);
    static void Destroy();

    // Keeps the LiveServices singleton; true when it exists.
    bool AttachLiveServices();
    void Update(float seconds);

    LiveServices* liveServices = nullptr;
    uint8_t hasLiveServices = 0;
};

}  // namespace game
