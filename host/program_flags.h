// The program's own flags. They register at static initialisation (before
// main) and unregister at process exit. Booleans take exactly "1", "yes" and
// "true" as true; every other text is false (never refused).
#pragma once

#include <string>
#include <string_view>

#include "runtime/cvar/cvar.h"

KIV_DECLARE_bool(prepare);
KIV_DECLARE_string(game);
KIV_DECLARE_bool(show_fps);
KIV_DECLARE_string(gpu_plugin);

namespace wobblecrest {

// The rule of the program's boolean flags (case-sensitive).
bool IsProgramFlagTrue(std::string_view text);

}  // namespace wobblecrest
