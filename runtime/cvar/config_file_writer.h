// Writes flag values into the TOML configuration file and keeps everything
// else it holds (other keys, other tables such as [log_categories]). A flag
// stays where the file already has it (top level or its category's table);
// a new one goes into its category's table, the layout the flag system reads.
// The file is replaced atomically: written beside it under a temporary name,
// then renamed over it, and only when the new text reads back without fault.
// A file that does not parse (or is no regular file, or too big: see
// config_document.h) is left alone (false), so a typo of the user's never
// costs the rest of the file. Comments are not kept: the TOML library does
// not carry them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/cvar/cvar.h"

namespace kiv::cvar {

struct FlagValue {
    std::string name;
    std::string category;
    FlagType type = FlagType::kString;
    std::string text;  // as the flag's get returns it
};

// False with a reason in *error when the file cannot be read, parsed or written.
bool WriteFlagValues(const std::filesystem::path& path, const std::vector<FlagValue>& values,
                     std::string* error);

}  // namespace kiv::cvar
