#include "project/generated/default/game_entry.h"

namespace wobblecrest {

// The global initialisers and `main` are not part of the program yet; until
// they are, the game's start-up has nothing to run and the main thread ends at
// once with the exit code 0 it was started with in r3.
void GameEntry(PPCContext& /*ctx*/, uint8_t* /*base*/) {}

}  // namespace wobblecrest
