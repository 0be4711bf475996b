// Turning the flags into a LogConfig.
#include "runtime/logging/logging.h"

namespace kiv {

std::string EffectiveLevelText(std::string_view level_text, bool verbose) {
    // Only the exact word: "INFO" or "debug" with verbose stay as they are.
    if (verbose && level_text == "info") return "trace";
    return std::string(level_text);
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
