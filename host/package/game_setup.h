// Setting up the game folder from the user's package: find it, unpack it into a
// staging folder beside the game folder, make it durable, and only then swap it
// in. The old game folder is kept (renamed aside to "game.old") until the new
// one is whole in its place, so a failure or a kill at any moment leaves either
// the old game folder or the whole new one; RecoverGameFolder mends what a kill
// between the two renames leaves.
#pragma once

#include <functional>
#include <string>

#include "host/package/package_extract.h"

namespace wobblecrest {

// `path` is UTF-8: a package or a folder that holds one. Not reentrant: one
// setup at a time. Progress is called on the calling thread. Never throws: an
// exception on the way is a failure with its message.
bool SetupGame(const std::string& path, const PackageProgress& progress, std::string& error);

// Puts back the old game folder that an interrupted setup left as "game.old"
// when "game" is not complete, or removes it when "game" is. Called at every
// start before the game folder is looked at.
void RecoverGameFolder();

// The steps of SetupGame once the package is found, in order.
enum class GameSetupStep {
    kClearStaging,
    kUnpack,
    kSyncStaging,   // flush the unpacked files and folders to the disk
    kMoveOldAside,  // "game" -> "game.old"
    kMoveNewIn,     // "game.tmp" -> "game"
    kRemoveOld,
};

// For tests: called before each step; returning true fails that step as if the
// system had refused it. An empty hook (the default) changes nothing.
void SetGameSetupStepHook(std::function<bool(GameSetupStep)> hook);

}  // namespace wobblecrest
