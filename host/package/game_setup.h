// Setting up the game folder from the user's package: find it, unpack it into a
// staging folder beside the game folder, and only once that is complete replace
// the old game folder with it. A failed or interrupted unpack leaves the old
// game folder as it was and no staging folder behind.
#pragma once

#include <string>

#include "host/package/package_extract.h"

namespace wobblecrest {

// `path` is UTF-8: a package or a folder that holds one. Not reentrant: one
// setup at a time. Progress is called on the calling thread.
bool SetupGame(const std::string& path, const PackageProgress& progress, std::string& error);

}  // namespace wobblecrest
