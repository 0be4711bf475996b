// Turning flags and the configuration file into a LogConfig.
#include <cctype>

#include "runtime/cvar/config_document.h"
#include "runtime/cvar/value_text.h"
#include "runtime/logging/logging.h"
#include "runtime/logging/logging_constants.h"

namespace kiv {
namespace {

struct LevelWord {
    std::string_view word;
    spdlog::level::level_enum level;
};
constexpr LevelWord kLevelWords[] = {
    {"trace", spdlog::level::trace}, {"debug", spdlog::level::debug},
    {"info", spdlog::level::info},   {"warn", spdlog::level::warn},
    {"error", spdlog::level::err},   {"critical", spdlog::level::critical},
    {"off", spdlog::level::off},
};

}  // namespace

std::optional<spdlog::level::level_enum> ParseLogLevel(std::string_view text) {
    std::string lower;
    for (char c : text)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (const LevelWord& entry : kLevelWords) {
        if (entry.word == lower) return entry.level;
    }
    return std::nullopt;
}

std::string EffectiveLevelText(std::string_view level_text, bool verbose) {
    // Only the exact word: "INFO" or "debug" with verbose stay as they are.
    if (verbose && level_text == "info") return "trace";
    return std::string(level_text);
}

CategoryLevels ParseCategoryLevelsFromConfig(const std::filesystem::path& config_path) {
    CategoryLevels levels;
    // Faults of the file itself are reported once, by the flags' LoadConfig.
    cvar::ConfigDocument document = cvar::ReadConfigDocument(config_path);
    const toml::node* node = document.table.get(kLogCategoriesTable);
    if (node == nullptr) return levels;
    auto where = [&](const toml::node& at) {
        return " in " + config_path.string() + " at line " +
               std::to_string(at.source().begin.line) + ", column " +
               std::to_string(at.source().begin.column);
    };
    const toml::table* table = node->as_table();
    if (table == nullptr) {
        cvar::ReportProblem(std::string("Wrong type for ") + kLogCategoriesTable + where(*node) +
                            ": expected a table");
        return levels;
    }
    for (const auto& [key, value] : *table) {
        const std::string category = cvar::QuoteForReport(key.str());
        const auto* word = value.as_string();
        if (word == nullptr) {
            cvar::ReportProblem("Wrong type for log category " + category + where(value) +
                                ": expected a level word");
        } else if (auto level = ParseLogLevel(word->get())) {
            levels[std::string(key.str())] = *level;
        } else {
            cvar::ReportProblem("Unknown log level " + cvar::QuoteForReport(word->get()) +
                                " for log category " + category + where(value));
        }
    }
    return levels;
}

LogConfig BuildLogConfig(std::string_view level_text, const CategoryLevels& category_levels) {
    LogConfig config;
    config.level = ParseLogLevel(level_text).value_or(spdlog::level::info);
    config.category_levels = category_levels;
    return config;
}

void ApplyLogCvarOverrides(LogConfig& config) {
    uint32_t source = cvar::GetFlagSource("log_level");
    if (source == cvar::kSourceCommandLine || source == cvar::kSourceEnvironment ||
        source == cvar::kSourceProgram) {
        config.category_levels.clear();
    }
}

}  // namespace kiv
