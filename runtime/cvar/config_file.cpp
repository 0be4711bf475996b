// LoadConfig: applying the TOML configuration file to the flags.
#include "runtime/cvar/config_document.h"
#include "runtime/cvar/cvar.h"
#include "runtime/cvar/registry.h"
#include "runtime/cvar/value_text.h"

namespace kiv::cvar {
namespace {

// The node's value as the flag's text; empty for arrays, tables, dates and times.
std::optional<std::string> NodeText(const toml::node& node) {
    if (auto v = node.as_string()) return v->get();
    if (auto v = node.as_boolean()) return std::string(v->get() ? "true" : "false");
    if (auto v = node.as_integer()) return std::to_string(v->get());
    if (auto v = node.as_floating_point()) return FormatDoubleText(v->get());
    return std::nullopt;
}

void ApplyValue(const std::filesystem::path& path, std::string_view key, const toml::node& node) {
    std::optional<std::string> text = NodeText(node);
    if (!text) {
        internal::Report("Unsupported value for " + std::string(key) + " in " + path.string());
        return;
    }
    switch (internal::SetFlag(key, *text, kSourceConfigFile)) {
        case internal::SetOutcome::kUnknown:
            internal::Report("Unknown flag " + std::string(key) + " in " + path.string());
            break;
        case internal::SetOutcome::kMalformed:
            internal::Report("Invalid value '" + *text + "' for " + std::string(key) + " in " +
                             path.string());
            break;
        case internal::SetOutcome::kSet:
        case internal::SetOutcome::kOutranked:
            break;
    }
}

}  // namespace

bool LoadConfig(const std::filesystem::path& path) {
    ConfigDocument document = ReadConfigDocument(path);
    if (!document.exists) return false;
    if (!document.read) {
        internal::Report("Cannot read config file " + path.string());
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
