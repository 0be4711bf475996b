#include "runtime/cvar/config_document.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace kiv::cvar {
namespace {

// The text of the first `lines` lines.
std::string_view FirstLines(std::string_view text, uint32_t lines) {
    std::size_t end = 0;
    for (uint32_t i = 0; i < lines && end < text.size(); ++i) {
        std::size_t newline = text.find('\n', end);
        end = newline == std::string_view::npos ? text.size() : newline + 1;
    }
    return text.substr(0, end);
}

ConfigError ToError(const toml::parse_error& e) {
    return ConfigError{static_cast<uint32_t>(e.source().begin.line),
                       static_cast<uint32_t>(e.source().begin.column),
                       std::string(e.description())};
}

}  // namespace

ConfigDocument ParseConfigText(std::string_view text, const std::string& source_name) {
    ConfigDocument document;
    document.exists = true;
    document.read = true;
    try {
        document.table = toml::parse(text, source_name);
        return document;
    } catch (const toml::parse_error& e) {
        document.error = ToError(e);
    }
    // Keep the lines before the fault. A prefix may fail in turn (an array or string left
    // open); each retry is strictly shorter, so this ends at the empty prefix at the latest.
    uint32_t keep = document.error->line > 0 ? document.error->line - 1 : 0;
    while (keep > 0) {
        try {
            document.table = toml::parse(FirstLines(text, keep), source_name);
            break;
        } catch (const toml::parse_error& e) {
            uint32_t line = static_cast<uint32_t>(e.source().begin.line);
            keep = std::min(keep - 1, line > 0 ? line - 1 : 0);
        }
    }
    return document;
}

ConfigDocument ReadConfigDocument(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return ConfigDocument{};
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file) text << file.rdbuf();
    if (!file || file.bad() || std::filesystem::is_directory(path, ec)) {
        ConfigDocument document;
        document.exists = true;
        return document;
    }
    return ParseConfigText(text.str(), path.string());
}

std::string DescribeConfigError(const std::filesystem::path& path, const ConfigError& error) {
    return "Config error in " + path.string() + " at line " + std::to_string(error.line) +
           ", column " + std::to_string(error.column) + ": " + error.description;
}

}  // namespace kiv::cvar
