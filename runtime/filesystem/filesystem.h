// Folders the program derives its paths from, and the runtime's path flags.
//
// Path flags (strings, default empty: the program chooses): game_data_root,
// user_data_root, update_data_root, cache_root, metadata_root. They are defined beside
// these functions, so linking kiv_filesystem and calling either function registers them.
#pragma once

#include <filesystem>
#include <string>

#include "runtime/cvar/cvar.h"
#include "runtime/filesystem/path_config.h"

KIV_DECLARE_string(game_data_root);
KIV_DECLARE_string(user_data_root);
KIV_DECLARE_string(update_data_root);
KIV_DECLARE_string(cache_root);
KIV_DECLARE_string(metadata_root);

namespace kiv::filesystem {

// The folder holding the running program, from /proc/self/exe; never the working folder.
// Throws std::filesystem::filesystem_error when the link cannot be read.
std::filesystem::path GetExecutableFolder();

// The user's data folder: $XDG_DATA_HOME when set to an absolute path, else
// $HOME/.local/share (HOME from the environment, else the password database).
// Throws std::runtime_error when no home folder can be found.
std::filesystem::path GetUserFolder();

}  // namespace kiv::filesystem
