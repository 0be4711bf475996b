// Reading the TOML configuration file so that a fault keeps what precedes it.
// The text is scanned first (config_scan.h): nesting deeper than kMaxConfigNesting is
// malformed like any syntax error, and never reaches the TOML library. toml++ stops at the
// first error; the text before the statement holding it is then parsed once more, so every
// complete setting before the fault still counts. The text is handed to the library at
// most twice, whatever it holds.
// Only a regular file of at most kMaxConfigFileBytes is read (a FIFO would block the
// start, a device never end). Shared by the flags, logging's category levels and the
// settings writer.
#pragma once

#include <toml++/toml.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kiv::cvar {

struct ConfigError {
    uint32_t line = 0;    // 1-based
    uint32_t column = 0;  // 1-based
    std::string description;
};

struct ConfigDocument {
    bool exists = false;  // the path names something
    bool read = false;    // and it was read
    std::string problem;  // why it was not read
    toml::table table;    // everything before the first fault
    std::optional<ConfigError> error;
    uint32_t parses = 0;  // times the text went to the TOML library (at most two)
};

ConfigDocument ReadConfigDocument(const std::filesystem::path& path);
ConfigDocument ParseConfigText(std::string_view text, const std::string& source_name);

// "Config error in <path> at line L, column C: <description>"
std::string DescribeConfigError(const std::filesystem::path& path, const ConfigError& error);

}  // namespace kiv::cvar
