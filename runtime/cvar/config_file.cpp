// LoadConfig: applying the TOML configuration file to the flags.
#include "runtime/cvar/config_document.h"
#include "runtime/cvar/cvar.h"
#include "runtime/cvar/cvar_constants.h"
#include "runtime/cvar/registry.h"
#include "runtime/cvar/value_text.h"

namespace kiv::cvar {
namespace {

const char* TypeName(FlagType type) {
    switch (type) {
        case FlagType::kBool:
            return "a boolean";
        case FlagType::kInt32:
        case FlagType::kUint32:
        case FlagType::kInt64:
        case FlagType::kUint64:
            return "an integer";
        case FlagType::kDouble:
            return "a number";
        case FlagType::kString:
            return "a string";
    }
    return "a value";
}

const char* NodeTypeName(const toml::node& node) {
    switch (node.type()) {
        case toml::node_type::string:
            return "a string";
        case toml::node_type::integer:
            return "an integer";
        case toml::node_type::floating_point:
            return "a floating-point number";
        case toml::node_type::boolean:
            return "a boolean";
        case toml::node_type::array:
            return "an array";
        case toml::node_type::table:
            return "a table";
        default:
            return "a date or time";
    }
}

// The node's value as the flag's text when its TOML type is the flag's; an integer also
// serves a floating-point flag ("scale = 2").
std::optional<std::string> NodeText(FlagType type, const toml::node& node) {
    switch (type) {
        case FlagType::kBool:
            if (auto v = node.as_boolean()) return std::string(v->get() ? "true" : "false");
            break;
        case FlagType::kInt32:
        case FlagType::kUint32:
        case FlagType::kInt64:
        case FlagType::kUint64:
            if (auto v = node.as_integer()) return std::to_string(v->get());
            break;
        case FlagType::kDouble:
            if (auto v = node.as_floating_point()) return FormatDoubleText(v->get());
            if (auto v = node.as_integer()) return std::to_string(v->get());
            break;
        case FlagType::kString:
            if (auto v = node.as_string()) return v->get();
            break;
    }
    return std::nullopt;
}

std::string Where(const std::filesystem::path& path, const toml::node& node) {
    return path.string() + " at line " + std::to_string(node.source().begin.line) + ", column " +
           std::to_string(node.source().begin.column);
}

void ApplyValue(const std::filesystem::path& path, std::string_view key, const toml::node& node) {
    std::optional<FlagType> type = internal::GetFlagType(key);
    if (!type) {
        internal::Report("Unknown flag " + ShortenForReport(key, kMaxQuotedChars) + " in " +
                         path.string());
        return;
    }
    std::optional<std::string> text = NodeText(*type, node);
    if (!text) {
        internal::Report("Wrong type for " + std::string(key) + " in " + Where(path, node) +
                         ": expected " + TypeName(*type) + ", found " + NodeTypeName(node));
        return;
    }
    if (internal::SetFlag(key, *text, kSourceConfigFile) == internal::SetOutcome::kMalformed) {
        internal::Report("Invalid value " + QuoteForReport(*text) + " for " + std::string(key) +
                         " in " + Where(path, node));
    }
}

}  // namespace

bool LoadConfig(const std::filesystem::path& path) {
    ConfigDocument document = ReadConfigDocument(path);
    if (!document.exists) return false;
    if (!document.read) {
        internal::Report("Cannot read config file " + path.string() + ": " + document.problem);
        return false;
    }
    if (document.error) internal::Report(DescribeConfigError(path, *document.error));

    std::set<std::string, std::less<>> categories = internal::Categories();
    for (const auto& [key, node] : document.table) {
        if (!node.is_table()) ApplyValue(path, key.str(), node);
    }
    for (const auto& [key, node] : document.table) {
        // Tables that are not a category belong to someone else (e.g. log levels).
        if (!node.is_table() || !categories.contains(key.str())) continue;
        for (const auto& [inner_key, inner_node] : *node.as_table()) {
            ApplyValue(path, inner_key.str(), inner_node);
        }
    }
    return !document.error.has_value();
}

}  // namespace kiv::cvar
