#include "project/generated/default/game_entry.h"

#include "game/app/app_constants.h"
#include "game/app/game_app.h"
#include "game/app/game_main.h"
#include "game/app/global_initialisers.h"
#include "runtime/cvar/flag_macros.h"

// The game's frame border: values of the game's data that the player may set.
KIV_DEFINE_double(frame_border_outer, game::kFrameBorderOuter,
                  "x of the left and y of the top ends of the bars around the game's picture",
                  "Game");
KIV_DEFINE_double(frame_border_reach, game::kFrameBorderReach,
                  "What the right and bottom ends of the bars around the game's picture add to "
                  "its width and height",
                  "Game");
KIV_DEFINE_double(frame_border_red, game::kFrameBorderColor.x,
                  "Red of the bars around the game's picture (0 to 1)", "Game");
KIV_DEFINE_double(frame_border_green, game::kFrameBorderColor.y,
                  "Green of the bars around the game's picture (0 to 1)", "Game");
KIV_DEFINE_double(frame_border_blue, game::kFrameBorderColor.z,
                  "Blue of the bars around the game's picture (0 to 1)", "Game");
KIV_DEFINE_double(frame_border_alpha, game::kFrameBorderColor.w,
                  "Opacity of the bars around the game's picture (0 to 1)", "Game");

namespace wobblecrest {
namespace {

game::FrameBorder FrameBorderFromFlags() {
    game::FrameBorder border;
    border.outer = static_cast<float>(FLAGS_frame_border_outer);
    border.reach = static_cast<float>(FLAGS_frame_border_reach);
    border.color = {
        static_cast<float>(FLAGS_frame_border_red), static_cast<float>(FLAGS_frame_border_green),
        static_cast<float>(FLAGS_frame_border_blue), static_cast<float>(FLAGS_frame_border_alpha)};
    return border;
}

}  // namespace

// The C runtime's start-up of the game's image: the global initialisers, then
// `main`. Leaving the title (XLaunchNewImage) ends the thread inside `main`;
// only when `main` returns do the game's exit routines run.
void GameEntry(PPCContext& /*ctx*/, uint8_t* /*base*/) {
    game::RunGlobalInitialisers();
    // The configured border reaches the application before main starts it.
    if (game::GameApp* app = game::TheGameApp()) app->frameBorder = FrameBorderFromFlags();
    game::main();
    game::RunExitRoutines();
}

}  // namespace wobblecrest
