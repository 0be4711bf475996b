// Fixed names of the flag system.
#pragma once

#include <string_view>

namespace kiv::cvar {

// Environment variables that override flags: prefix + the flag name in upper case.
inline constexpr std::string_view kEnvironmentPrefix = "KIV_";

}  // namespace kiv::cvar
