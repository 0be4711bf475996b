// Categories, their loggers and the shared sinks. Every logger writes to one dist_sink, so
// adding a sink or switching from early to full logging never replaces a logger: pointers
// handed out by GetLoggerRaw stay valid for the life of the process.
#include "runtime/logging/logging.h"

#include <spdlog/details/periodic_worker.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <cstdio>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "runtime/logging/logging_constants.h"

// `log_level` refuses words that are no level, so a typo is reported instead of silencing
// the log.
std::string FLAGS_log_level = "info";
namespace {
bool IsLogLevelWord(std::string_view text) { return kiv::ParseLogLevel(text).has_value(); }
const kiv::cvar::detail::StaticFlag<std::string> kLogLevelFlag(
    "log_level", &FLAGS_log_level, "Log level: trace, debug, info, warn, error, critical or off",
    "Logging", IsLogLevelWord);
}  // namespace
KIV_DEFINE_bool(log_verbose, false, "Log everything: turns log_level \"info\" into \"trace\"",
                "Logging");

namespace kiv {
namespace {

struct LoggingState {
    std::mutex mutex;
    std::map<std::string, LogCategoryId, std::less<>> ids;
    std::vector<std::shared_ptr<spdlog::logger>> loggers;  // index id - 1, once created
    std::array<std::atomic<spdlog::logger*>, kMaxLogCategories + 1> table{};
    std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks =
        std::make_shared<spdlog::sinks::dist_sink_mt>();
    std::vector<spdlog::sink_ptr> added_sinks;
    bool started = false;
    spdlog::level::level_enum level = spdlog::level::info;
    CategoryLevels category_levels;
    uint64_t level_callback = 0;
    bool file_open = false;                  // a log file has been opened
    std::vector<std::string> early_reports;  // configuration problems before that
    std::unique_ptr<spdlog::details::periodic_worker> flusher;
};

// Loggers may be used during static destruction; the state is never destroyed.
LoggingState& GetState() {
    static LoggingState* state = new LoggingState;
    return *state;
}

spdlog::level::level_enum LevelFor(const LoggingState& state, const std::string& name) {
    auto it = state.category_levels.find(name);
    return it == state.category_levels.end() ? state.level : it->second;
}

// Under the state mutex.
void CreateLogger(LoggingState& state, const std::string& name, LogCategoryId id) {
    auto logger = std::make_shared<spdlog::logger>(name, state.sinks);
    logger->set_level(LevelFor(state, name));
    logger->flush_on(spdlog::level::warn);
    if (state.loggers.size() < id) state.loggers.resize(id);
    state.loggers[id - 1] = logger;
    state.table[id].store(logger.get(), std::memory_order_release);
}

// Under the state mutex: gives every category a logger at its current level.
void LevelAllLoggers(LoggingState& state) {
    for (const auto& [name, id] : state.ids) {
        if (id == kInvalidLogCategory) continue;
        if (state.loggers.size() >= id && state.loggers[id - 1]) {
            state.loggers[id - 1]->set_level(LevelFor(state, name));
        } else {
            CreateLogger(state, name, id);
        }
    }
}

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

LogCategoryId RegisterLogCategory(std::string_view name) {
    LoggingState& state = GetState();
    std::lock_guard lock(state.mutex);
    if (auto it = state.ids.find(name); it != state.ids.end()) return it->second;
    LogCategoryId id = state.ids.size() < kMaxLogCategories
                           ? static_cast<LogCategoryId>(state.ids.size() + 1)
                           : kInvalidLogCategory;
    state.ids.emplace(std::string(name), id);
    if (id != kInvalidLogCategory && state.started) CreateLogger(state, std::string(name), id);
    return id;
}

spdlog::logger* GetLoggerRaw(LogCategoryId id) {
    if (id == kInvalidLogCategory || id > kMaxLogCategories) return nullptr;
    return GetState().table[id].load(std::memory_order_acquire);
}

LogCategoryId LogCategory::id() const {
    LogCategoryId id = id_.load(std::memory_order_acquire);
    if (id == kInvalidLogCategory) {
        // Racing first uses all get the same id from the registry.
        id = RegisterLogCategory(name_);
        id_.store(id, std::memory_order_release);
    }
    return id;
}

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

void FlushLogging() { GetState().sinks->flush(); }

}  // namespace kiv
