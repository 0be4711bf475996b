// Finding the game's package from the path the user gave: the package itself, or
// a folder that holds it up to four folders down.
#pragma once

#include <filesystem>
#include <string>

namespace wobblecrest {

// The package's path, or an empty path with the message in `error`.
std::filesystem::path FindPackage(const std::filesystem::path& path, std::string& error);

}  // namespace wobblecrest
