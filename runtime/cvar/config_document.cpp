#include "runtime/cvar/config_document.h"

#include <array>
#include <fstream>
#include <system_error>

#include "runtime/cvar/config_scan.h"
#include "runtime/cvar/cvar_constants.h"
#include "runtime/cvar/value_text.h"

namespace kiv::cvar {
namespace {

// The text before line `line` (1-based).
std::string_view BeforeLine(std::string_view text, uint32_t line) {
    std::size_t end = 0;
    for (uint32_t i = 1; i < line && end < text.size(); ++i) {
        std::size_t newline = text.find('\n', end);
        end = newline == std::string_view::npos ? text.size() : newline + 1;
    }
    return text.substr(0, end);
}

// The library quotes keys and values in single quotes: each quote is cut like ours.
std::string ShortenQuotedParts(std::string_view description) {
    std::string shortened;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i <= description.size(); ++i) {
        if (i < description.size() && description[i] != '\'') continue;
        std::string_view part = description.substr(start, i - start);
        shortened += quoted ? ShortenForReport(part, kMaxQuotedChars) : std::string(part);
        if (i < description.size()) shortened += '\'';
        quoted = !quoted;
        start = i + 1;
    }
    return shortened;
}

ConfigError ToError(const toml::parse_error& e) {
    return ConfigError{
        static_cast<uint32_t>(e.source().begin.line),
        static_cast<uint32_t>(e.source().begin.column),
        ShortenForReport(ShortenQuotedParts(e.description()), kMaxErrorDescriptionChars)};
}

// Parses `text`; on a fault returns it and leaves `table` alone.
std::optional<ConfigError> ParseInto(std::string_view text, const std::string& source_name,
                                     ConfigDocument& document) {
    ++document.parses;
    try {
        document.table = toml::parse(text, source_name);
        return std::nullopt;
    } catch (const toml::parse_error& e) {
        return ToError(e);
    }
}

}  // namespace

ConfigDocument ParseConfigText(std::string_view text, const std::string& source_name) {
    ConfigDocument document;
    document.exists = true;
    document.read = true;
    const ConfigScan scan = ScanConfigText(text);
    std::string_view safe = text;
    if (scan.too_deep_line) {
        // The statements before the deep one nest within the limit.
        safe = BeforeLine(text, StatementStartLine(scan, *scan.too_deep_line));
        document.error =
            ConfigError{*scan.too_deep_line, scan.too_deep_column,
                        "nested deeper than " + std::to_string(kMaxConfigNesting) + " levels"};
    }
    std::optional<ConfigError> error = ParseInto(safe, source_name, document);
    if (!error) return document;
    // A fault in the safe part comes first in the file.
    document.error = error;
    // Every statement before the faulty one parsed already, so this parse succeeds; should
    // it not, nothing of the file applies.
    if (ParseInto(BeforeLine(text, StatementStartLine(scan, error->line)), source_name, document)) {
        document.table = toml::table{};
    }
    return document;
}

ConfigDocument ReadConfigDocument(const std::filesystem::path& path) {
    ConfigDocument document;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) return document;
    document.exists = true;
    if (ec) {
        document.problem = ec.message();
        return document;
    }
    if (!std::filesystem::is_regular_file(status)) {
        document.problem = "not a regular file";
        return document;
    }
    const std::string too_large = "larger than " + std::to_string(kMaxConfigFileBytes) + " bytes";
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxConfigFileBytes) {
        document.problem = too_large;
        return document;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        document.problem = "cannot be opened";
        return document;
    }
    // The file may have grown since its size was taken: read at most one byte past the cap.
    std::string text;
    std::array<char, kConfigReadChunkBytes> chunk;
    while (file && text.size() <= kMaxConfigFileBytes) {
        file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        text.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
    }
    if (file.bad()) {
        document.problem = "cannot be read";
        return document;
    }
    if (text.size() > kMaxConfigFileBytes) {
        document.problem = too_large;
        return document;
    }
    return ParseConfigText(text, path.string());
}

std::string DescribeConfigError(const std::filesystem::path& path, const ConfigError& error) {
    return "Config error in " + path.string() + " at line " + std::to_string(error.line) +
           ", column " + std::to_string(error.column) + ": " + error.description;
}

}  // namespace kiv::cvar
