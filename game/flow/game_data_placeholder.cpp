#include "game/flow/game_data_placeholder.h"

namespace game {

bool GameData::BindResources() { return true; }

}  // namespace game
