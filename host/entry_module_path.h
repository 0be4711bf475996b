// The entry module's path as the runtime names it ("game:\default.xex") made
// relative to the game data root, for the check that the file exists.
#pragma once

#include <string>
#include <string_view>

namespace wobblecrest {

// Drops a leading "game:\" (paths longer than 5 characters) or "d:\" (longer
// than 2), both case-sensitive; a path of 2 characters or fewer becomes empty.
// Backslashes become forward slashes.
std::string RelativeEntryModulePath(std::string_view entry_module);

}  // namespace wobblecrest
