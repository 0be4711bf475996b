#include "project/generated/default/game_entry.h"

#include "game/app/game_main.h"
#include "game/app/global_initialisers.h"

namespace wobblecrest {

// The C runtime's start-up of the game's image: the global initialisers, then
// `main`. Leaving the title (XLaunchNewImage) ends the thread inside `main`;
// only when `main` returns do the game's exit routines run.
void GameEntry(PPCContext& /*ctx*/, uint8_t* /*base*/) {
    game::RunGlobalInitialisers();
    game::main();
    game::RunExitRoutines();
}

}  // namespace wobblecrest
