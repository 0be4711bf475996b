// Placeholder, replaced by issue 18 (game data, saved progress and save storage).
//
// GameRequestRecord and GameData: stand in for the game's data tables until the game-data and saves
// work builds them. They hold nothing yet.
#pragma once

#include "game/engine/memory/game_alloc.h"

namespace game {

class GameRequestRecord : public GameAllocated {};

class GameData : public GameAllocated {
public:
    // Binds the data tables to their resources; always true.
    bool BindResources();
};

}  // namespace game
