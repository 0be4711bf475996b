// Fixed names and limits of the flag system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kiv::cvar {

// Environment variables that override flags: prefix + the flag name in upper case.
inline constexpr std::string_view kEnvironmentPrefix = "KIV_";

// Deepest nesting of keys, headers, arrays and inline tables the configuration file may
// use; deeper text is malformed (the TOML library would recurse without bound).
inline constexpr uint32_t kMaxConfigNesting = 128;
// A bigger configuration file is skipped: no settings file needs more.
inline constexpr std::uintmax_t kMaxConfigFileBytes = 1024 * 1024;
inline constexpr std::size_t kConfigReadChunkBytes = 64 * 1024;
// Characters of a value (or key) quoted in a report; longer text is cut and marked "...".
inline constexpr std::size_t kMaxQuotedChars = 80;
// Characters of the TOML library's own error description kept in a report.
inline constexpr std::size_t kMaxErrorDescriptionChars = 240;
// Reports kept for a log that opens later while nobody takes them.
inline constexpr std::size_t kMaxKeptReports = 64;
// The configuration file is written beside itself under this suffix, then renamed.
inline constexpr std::string_view kConfigTempSuffix = ".tmp";

}  // namespace kiv::cvar
