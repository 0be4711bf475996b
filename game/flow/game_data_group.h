// The game data group that the engine singletons' start-up makes before
// GameApp: the GameRequestRecord, GameData and the GameDataHolder, each a
// global pointer (null when it does not exist), made in that order and each
// only when the one before was made.
#pragma once

#include "game/engine/memory/game_alloc.h"

namespace game {

class GameData;
class GameRequestRecord;

// A class with nothing but its table of virtual operations.
class GameDataHolder : public GameAllocated {
public:
    virtual ~GameDataHolder() = default;
    bool Init() { return true; }
};

// True when all three exist.
bool CreateGameData();
// Deletes the record, the data and the holder, in that order; clears the pointers.
void DestroyGameData();

GameRequestRecord* GetGameRequestRecord();
GameData* GetGameData();
GameDataHolder* GetGameDataHolder();

}  // namespace game
