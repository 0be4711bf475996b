// Fixed places the folder functions look at.
#pragma once

namespace kiv::filesystem {

// Link to the running program's file (Linux).
inline constexpr const char* kExecutableLink = "/proc/self/exe";
// Below the home folder when XDG_DATA_HOME is not set.
inline constexpr const char* kUserDataSubfolder = ".local/share";

}  // namespace kiv::filesystem
