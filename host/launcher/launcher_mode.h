// Launcher mode: another program starts this one with --prepare --game=PATH to
// set up the game folder without a window. Progress and the outcome go to
// standard output, one line each:
//   "progress 1 Already set up" | "progress 0 Looking for the game package" |
//   "progress F.FF Unpacking NAME" | "progress 1 Ready to play" | "error MESSAGE"
// Exit codes: 0 the game folder is complete, 2 a failure whose message mentions
// "package" or "game", 3 any other failure.
#pragma once

#include <string>

namespace wobblecrest {

// Sets up the game folder from `game` (UTF-8 path of a package or a folder that
// holds one) and returns the process's exit code.
int RunPrepare(const std::string& game);

// Writes `line` and a line feed to standard output.
void WriteLauncherLine(std::string line);

// Writes `text` to standard output at once (unbuffered, or flushed when it has to
// go through the C library's stdout).
void WriteStdout(const std::string& text);

}  // namespace wobblecrest
