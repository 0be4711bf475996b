// Reading the TOML configuration file so that a fault keeps what precedes it.
// toml++ stops at the first error; the document is then parsed again up to the line
// before the fault (repeatedly, should that prefix fail too), so every complete line
// before the fault still counts. Shared by the flags and by logging's category levels.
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
    bool exists = false;  // the file is there
    bool read = false;    // and could be read
    toml::table table;    // everything before the first fault
    std::optional<ConfigError> error;
};

ConfigDocument ReadConfigDocument(const std::filesystem::path& path);
ConfigDocument ParseConfigText(std::string_view text, const std::string& source_name);

// "Config error in <path> at line L, column C: <description>"
std::string DescribeConfigError(const std::filesystem::path& path, const ConfigError& error);

}  // namespace kiv::cvar
