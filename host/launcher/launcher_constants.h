// Lines and exit codes of launcher mode, as the launcher reads them.
#pragma once

#include <cstddef>
#include <string_view>

namespace wobblecrest::launcher {

inline constexpr std::string_view kAlreadySetUp = "progress 1 Already set up";
inline constexpr std::string_view kLooking = "progress 0 Looking for the game package";
inline constexpr const char* kUnpackingFormat = "progress %.2f Unpacking %s";
inline constexpr std::string_view kReady = "progress 1 Ready to play";
inline constexpr std::string_view kErrorPrefix = "error ";
// Bytes of a file name shown as they are in a line; others show as '?'.
inline constexpr unsigned char kFirstPrintable = 0x20;
inline constexpr unsigned char kLastPrintable = 0x7E;
// A formatted progress line is cut to one less than this.
inline constexpr size_t kProgressLineBuffer = 256;

inline constexpr int kExitReady = 0;
inline constexpr int kExitPackageProblem = 2;  // the message names the package or the game
inline constexpr int kExitOtherProblem = 3;

}  // namespace wobblecrest::launcher
