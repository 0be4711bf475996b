// The folder "game" beside the program, which holds the unpacked game once
// setup has run. Its "default.xex" is the switch between the first start
// (setup screen or launcher mode) and every later start.
#pragma once

#include <filesystem>

namespace wobblecrest {

// The program's folder joined with "game".
std::filesystem::path GetGameFolder();

// True when GetGameFolder()/"default.xex" exists (links followed) and is not a folder.
bool IsGameInstalled();

// Replaces the program's folder that GetGameFolder builds on; an empty path goes
// back to the folder of the running program. Lets tests keep "game" in a
// temporary folder instead of beside the test binary. Not thread-safe: set it
// before anything reads the game folder.
void SetProgramFolderOverride(const std::filesystem::path& folder);

}  // namespace wobblecrest
