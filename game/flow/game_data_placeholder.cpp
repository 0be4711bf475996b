// Placeholder, replaced by issue 18 (game data, saved progress and save storage).
#include "game/flow/game_data_placeholder.h"

namespace game {

bool GameData::BindResources() { return true; }

}  // namespace game
