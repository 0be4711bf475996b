// The set-up of the logging: the sinks every category's logger writes to, the log file,
// the levels from the flags and the flag system's reports. The categories and their
// loggers are in log_category.cpp.
#include "runtime/logging/logging.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "runtime/logging/logging_constants.h"
#include "runtime/logging/logging_state.h"

namespace kiv {
namespace {

using logging_internal::GetState;
using logging_internal::LevelAllLoggers;
using logging_internal::LoggingState;

spdlog::sink_ptr MakeStderrSink() {
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    sink->set_pattern(kStderrPattern);
    return sink;
}

spdlog::sink_ptr MakeFileSink(const LogConfig& config) {
    if (config.log_folder.empty()) return nullptr;
    std::string app_name = config.app_name.empty() ? kDefaultLogAppName : config.app_name;
    std::filesystem::path file = config.log_folder / (app_name + kLogFileExtension);
    try {
        std::error_code ec;
        std::filesystem::create_directories(config.log_folder, ec);
        // Opening moves the earlier starts' logs up by one name and starts an empty file.
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
            file.string(), kMaxLogFileBytes, kKeptEarlierLogs, /*rotate_on_open=*/true);
        sink->set_pattern(kFilePattern);
        return sink;
    } catch (const spdlog::spdlog_ex& e) {
        std::fprintf(stderr, "Cannot open log file %s: %s\n", file.string().c_str(), e.what());
        return nullptr;
    }
}

// Under the state mutex: keeps lines for the log file that is not open yet.
void KeepEarlyReports(LoggingState& state, std::vector<std::string> lines) {
    if (state.file_open) return;
    for (std::string& line : lines) {
        if (state.early_reports.size() >= kMaxEarlyReports) break;
        state.early_reports.push_back(std::move(line));
    }
}

void ReportToLog(std::string_view line) {
    static const LogCategory kConfig(kConfigReportCategory);
    KIV_LOG(kConfig, spdlog::level::err, "{}", line);
    LoggingState& state = GetState();
    std::lock_guard lock(state.mutex);
    KeepEarlyReports(state, {std::string(line)});
}

// The problems found before the file opened; they reached stderr already.
void WriteEarlyReports(const spdlog::sink_ptr& file_sink, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        spdlog::details::log_msg message(spdlog::source_loc{}, kConfigReportCategory,
                                         spdlog::level::err, line);
        file_sink->log(message);
    }
    file_sink->flush();
}

bool VerboseFromFlag() {
    return cvar::ParseBoolText(cvar::GetFlagText("log_verbose").value_or("false")).value_or(false);
}

spdlog::level::level_enum LevelFromFlags() {
    std::string text = cvar::GetFlagText("log_level").value_or("info");
    return ParseLogLevel(EffectiveLevelText(text, VerboseFromFlag())).value_or(spdlog::level::info);
}

}  // namespace

void InitLoggingEarly() {
    LoggingState& state = GetState();
    spdlog::level::level_enum level = LevelFromFlags();
    {
        std::lock_guard lock(state.mutex);
        state.level = level;
        std::vector<spdlog::sink_ptr> sinks{MakeStderrSink()};
        sinks.insert(sinks.end(), state.added_sinks.begin(), state.added_sinks.end());
        state.sinks->set_sinks(std::move(sinks));
        state.started = true;
        LevelAllLoggers(state);
        KeepEarlyReports(state, cvar::TakeUnhandledReports());
    }
    cvar::SetReportHandler(ReportToLog);
}

void InitLogging(const LogConfig& config) {
    LoggingState& state = GetState();
    spdlog::sink_ptr file_sink = MakeFileSink(config);
    {
        std::lock_guard lock(state.mutex);
        KeepEarlyReports(state, cvar::TakeUnhandledReports());
        if (file_sink) {
            WriteEarlyReports(file_sink, std::exchange(state.early_reports, {}));
            state.file_open = true;
        }
        if (!state.flusher) {
            state.flusher = std::make_unique<spdlog::details::periodic_worker>(
                [] { GetState().sinks->flush(); }, kLogFlushInterval);
        }
        state.level = config.level;
        state.category_levels = config.category_levels;
        std::vector<spdlog::sink_ptr> sinks{MakeStderrSink()};
        if (file_sink) sinks.push_back(file_sink);
        sinks.insert(sinks.end(), state.added_sinks.begin(), state.added_sinks.end());
        state.sinks->set_sinks(std::move(sinks));
        state.started = true;
        LevelAllLoggers(state);
    }
    cvar::SetReportHandler(ReportToLog);
}

void RegisterLogLevelCallback() {
    LoggingState& state = GetState();
    std::lock_guard lock(state.mutex);
    if (state.level_callback != 0) return;
    state.level_callback =
        cvar::RegisterChangeCallback("log_level", [](std::string_view, std::string_view value) {
            auto level = ParseLogLevel(EffectiveLevelText(value, VerboseFromFlag()));
            if (!level) return;
            LoggingState& state = GetState();
            std::lock_guard lock(state.mutex);
            state.level = *level;
            if (state.started) LevelAllLoggers(state);
        });
}

void AddSink(spdlog::sink_ptr sink) {
    if (!sink) return;
    LoggingState& state = GetState();
    std::lock_guard lock(state.mutex);
    state.added_sinks.push_back(sink);
    state.sinks->add_sink(std::move(sink));
}

}  // namespace kiv
