// The runtime's logging: one spdlog logger per category, all writing to the same sinks.
//
//   static kiv::LogCategory kCore("core");
//   KIV_LOG(kCore, spdlog::level::info, "text {}", value);
//
// InitLoggingEarly gives every category a stderr-only logger usable before the
// configuration is read; InitLogging replaces the sinks with a stderr colour sink, the file
// "<app_name>.log" in the log folder and every sink handed to AddSink. Each start begins a
// new file; the logs of the four starts before stay as "<app_name>.1.log" (the previous
// one) to "<app_name>.4.log". Warnings and errors reach the file at once, everything else
// within kLogFlushInterval, so a crash loses little. Configuration problems reported
// before the file opens (they go to stderr then) are written into it when it opens.
// Loggers are never destroyed, so a pointer from GetLoggerRaw stays valid.
//
// Flags: `log_level` (trace, debug, info, warn, error, critical, off; default "info"),
// `log_verbose` (bool). Per-category levels live in the configuration file:
//   [log_categories]
//   core = "debug"
// Categories without their own level use the global level.
//
// Libraries: a library that only logs (LogCategory, KIV_LOG, FlushLogging) links
// kiv_logging_front; the set-up below (Init*, AddSink, the LogConfig helpers) is in
// kiv_logging, and ParseCategoryLevelsFromConfig in kiv_logging_config.
#pragma once

#include <spdlog/logger.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/cvar/cvar.h"

KIV_DECLARE_string(log_level);
KIV_DECLARE_bool(log_verbose);

namespace kiv {

using LogCategoryId = uint32_t;
inline constexpr LogCategoryId kInvalidLogCategory = 0;

// Same name -> same id; thread-safe. Ids start at 1. Past kMaxLogCategories (see
// logging_constants.h) a new name gets kInvalidLogCategory and its messages are dropped.
LogCategoryId RegisterLogCategory(std::string_view name);
// Null when there is no logger for it (before InitLoggingEarly, or an invalid id).
spdlog::logger* GetLoggerRaw(LogCategoryId id);

// A category that registers itself on first use, safely against concurrent first use.
class LogCategory {
public:
    explicit constexpr LogCategory(const char* name) : name_(name) {}
    LogCategoryId id() const;
    spdlog::logger* logger() const { return GetLoggerRaw(id()); }
    const char* name() const { return name_; }

private:
    const char* name_;
    mutable std::atomic<LogCategoryId> id_{kInvalidLogCategory};
};

// Writes only when the category has a logger whose level lets `level` through, with the
// source location of the call.
#define KIV_LOG(category, level, ...)                                                              \
    do {                                                                                           \
        ::spdlog::logger* kiv_log_logger_ = (category).logger();                                   \
        if (kiv_log_logger_ != nullptr && kiv_log_logger_->should_log(level)) {                    \
            kiv_log_logger_->log(::spdlog::source_loc{__FILE__, __LINE__, SPDLOG_FUNCTION}, level, \
                                 __VA_ARGS__);                                                     \
        }                                                                                          \
    } while (false)

using CategoryLevels = std::map<std::string, spdlog::level::level_enum>;

// Reads the [log_categories] table; a missing or unreadable file gives an empty map, a
// malformed one the entries before the fault. A value that is no level word is reported
// (through the flag system's reports) and skipped.
CategoryLevels ParseCategoryLevelsFromConfig(const std::filesystem::path& config_path);

// Level words: trace, debug, info, warn, error, critical, off, in any capitalisation.
std::optional<spdlog::level::level_enum> ParseLogLevel(std::string_view text);

struct LogConfig {
    std::string app_name;
    std::filesystem::path log_folder;  // empty: no log file
    spdlog::level::level_enum level = spdlog::level::info;
    CategoryLevels category_levels;
};

// The level from its word (an unknown word gives info) and the category levels.
LogConfig BuildLogConfig(std::string_view level_text, const CategoryLevels& category_levels);

// The command line and the environment outrank the configuration file: when `log_level`
// came from either (or was set by the program), the file's per-category levels are dropped
// so that the given level applies to every category.
void ApplyLogCvarOverrides(LogConfig& config);

// The level word the flags ask for: `log_level`, or "trace" when `log_verbose` is set and
// the word is exactly "info".
std::string EffectiveLevelText(std::string_view level_text, bool verbose);

// Stderr-only loggers at the level of the flags (`log_level`, with `log_verbose` turning
// "info" into "trace").
void InitLoggingEarly();
// Full set-up as described above. Problems with the log file are reported on stderr and
// logging goes on without it.
void InitLogging(const LogConfig& config);
// A later change of `log_level` re-levels every category without a level of its own
// (with the same `log_verbose` rule). Registering twice has no further effect.
void RegisterLogLevelCallback();
// The sink receives every record of every category, present and future.
void AddSink(spdlog::sink_ptr sink);
void FlushLogging();

class LogCaptureSink;  // runtime/logging/log_capture_sink.h

}  // namespace kiv
